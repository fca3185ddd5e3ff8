#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns the time spent in a mini-game into play points: a quarter point a second from the
// game scene's load on top of the scene's starting value, added to the stored play value
// once the mini-game is left.
class HappinesMiniGames : public engine::Component {
public:
  static float ValueAdd;
  static void resetStatics() { ValueAdd = 0; }

  static constexpr float kPointsPerSecond = 0.25f;

  // The bonus before any time in the game is added to it.
  float value = 0;
  float ValueGlobal = 0;

  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

private:
  double loadedAt_ = 0;  // time since start, as the physics steps count it, at the load
};

}  // namespace game
