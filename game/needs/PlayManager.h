#pragma once
#include "game/needs/NeedMeter.h"

namespace game {

// The play meter: petting and the gym raise it; every step is flushed to the store.
class PlayManager : public NeedMeter {
public:
  // The bonus a mini-game left under "valuePlay", read when the meter starts.
  float addHapienesGame = 0;

  void IncPlayValue();
  void DecPlayValue();
  // Clears the mini-game bonus at once, then waits `time` seconds.
  engine::Routine WaithforHapp(float time);

  void onStart() override;
  void onUpdate() override;

  ENGINE_OPERATIONS(PlayManager, ENGINE_OP(IncPlayValue), ENGINE_OP(DecPlayValue))

protected:
  // Working out in the gym makes every point count 5 % more.
  float raised(float current) const override;
  void afterIncStep() override;
  void afterDecStep() override;
};

}  // namespace game
