#pragma once
#include "game/needs/NeedMeter.h"

namespace game {

// The hunger meter. Each food eaten sets or extends the bound of the rise.
class EatManager : public NeedMeter {
public:
  // Set by the first rise and never cleared, so later foods extend the rise.
  engine::RoutineHandle incValueRoutine;

  // incVal: the points the food restores.
  void IncEatValue(int incVal);
  void DecEatValue();

  void onUpdate() override;

  ENGINE_OPERATIONS(EatManager, ENGINE_OP(IncEatValue), ENGINE_OP(DecEatValue))

protected:
  void onIncEnd() override { incValue = 0; }
};

}  // namespace game
