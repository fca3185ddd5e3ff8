#pragma once
#include "game/core/MainSceneLoader.h"

namespace game {

// The start scene's loader: the main scene loads behind a spinner and is shown when the
// player presses the start button, which appears after a second.
class Loading : public MainSceneLoader {
public:
  // Set once a Loading has been created in this run; from then on every entry into the
  // house reloads the saved pet and applies the time away.
  static bool isFocus1;
  static void resetStatics() { isFocus1 = false; }

  // Also asks for the start interstitial.
  void ClickButton() override;

  void onCreate() override;

  ENGINE_OPERATIONS(Loading, ENGINE_OP(ClickButton))

protected:
  engine::Routine WaitSec() override;
};

}  // namespace game
