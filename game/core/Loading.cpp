#include "game/core/Loading.h"

#include "engine/platform/Application.h"
#include "game/plugin/Ads.h"

namespace game {

bool Loading::isFocus1 = false;

void Loading::ClickButton() {
  MainSceneLoader::ClickButton();
  Ads::DisplayStartInterstital();
}

void Loading::onCreate() {
  isFocus1 = true;
  engine::Application::setOrientation(engine::Orientation::Portrait);
}

// Hold the main scene back until the press, so the player sees the button first.
engine::Routine Loading::WaitSec() {
  setShown(ButtonClick, false);
  loadMainScene(false);
  co_await engine::wait::seconds(1);
  setShown(CircleLoading, false);
  setShown(ButtonClick, true);
}

}  // namespace game
