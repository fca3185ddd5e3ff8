#pragma once
#include "engine/core/Component.h"

namespace game {

// Turns the time spent in a mini-game into play points: the bonus is fixed when the
// mini-game starts and added to the stored play value once the mini-game is left.
class HappinesMiniGames : public engine::Component {
public:
  static float ValueAdd;
  static void resetStatics() { ValueAdd = 0; }

  // The bonus before the time since the app started is added to it.
  float value = 0;
  float ValueGlobal = 0;

  void onStart() override;
  void onUpdate() override;
  void onDisable() override;
};

}  // namespace game
