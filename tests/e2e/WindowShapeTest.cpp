// The window's shape and size: the game is drawn whole, letterboxed, in a window of any shape,
// with its HUD and room buttons; a window never opens larger than its screen; the orientation
// lock turns the window.
#include <gtest/gtest.h>

#include <string>

#include "GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Managers.h"
#include "game/rooms/RoomManager.h"

namespace {

bool onScreen(engine::World& world, const char* name) {
  engine::GameObject* object = world.find(name);
  const auto* box = object ? object->getComponent<engine::RectTransform>() : nullptr;
  if (!box) return false;
  const engine::Rect r = box->screenRect();
  return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= float(engine::Screen::width()) + 0.5f &&
         r.yMax() <= float(engine::Screen::height()) + 0.5f;
}

void enterTheHouse(e2e::GameWindow& window) {
  window.world().loadScene(0);
  ASSERT_TRUE(window.waitFor("ButtonClick"));
  window.click("ButtonClick");
  window.frames(20);
  ASSERT_EQ(window.world().activeSceneName(), "MainScene");
}

TEST(WindowShape, AWindowAskedLargerThanTheScreenOpensWithinItInTheGamesShape) {
  // The dummy driver's made-up screen stands in for a real one.
  e2e::GameWindow window(2160, 3840, engine::SdlAppOptions::Fit::Always);
  if (!window.ok()) GTEST_SKIP() << "SDL video cannot start here";
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int width = 0, height = 0;
  SDL_GetWindowSize(window.app()->window(), &width, &height);
  EXPECT_LE(width, usable.w);
  EXPECT_LE(height, usable.h);
  EXPECT_NEAR(float(width) / float(height), 9.f / 16, 0.01f);
}

// The wide window of a desktop: the portrait house between two bars, every HUD button on the
// game's screen, and a click on a room button lands on it.
TEST(WindowShape, AWideWindowShowsTheWholeHouseLetterboxedAndItsButtonsWork) {
  e2e::GameWindow window(960, 540);
  if (!window.ok()) GTEST_SKIP() << "SDL video cannot start here";
  enterTheHouse(window);
  EXPECT_EQ(engine::Screen::height(), 540);
  EXPECT_EQ(engine::Screen::width(), 304);
  for (const char* button : {"EatButton", "WcButton", "SleepButton", "SettingsButton"})
    EXPECT_TRUE(onScreen(window.world(), button)) << button;

  const e2e::Frame whole = window.draw(true);
  ASSERT_EQ(whole.width, 960);
  const engine::Color bar = whole.at({20, 270});
  EXPECT_LT(bar.r + bar.g + bar.b, 0.05f) << "the bars are black";
  const engine::Color house = whole.at({480, 270});
  EXPECT_GT(house.r + house.g + house.b, 0.3f) << "the house is drawn in the middle";

  window.click("EatButton");
  window.frames(2);
  EXPECT_TRUE(game::Managers::Room()->Kitchen->activeInHierarchy());
}

TEST(WindowShape, TheLandscapeLockTurnsTheWindowAndTheGameTakesTheLandscapeShape) {
  e2e::GameWindow window(540, 960);
  if (!window.ok()) GTEST_SKIP() << "SDL video cannot start here";
  engine::Application::setOrientation(engine::Orientation::Landscape);
  window.frames(1);
  int width = 0, height = 0;
  SDL_GetWindowSize(window.app()->window(), &width, &height);
  EXPECT_GT(width, height);
  EXPECT_NEAR(engine::Screen::aspect(), 16.f / 9, 0.01f);
  engine::Application::setOrientation(engine::Orientation::Portrait);
  window.frames(1);
  EXPECT_NEAR(engine::Screen::aspect(), 9.f / 16, 0.01f);
  engine::Application::reset();
}

}  // namespace
