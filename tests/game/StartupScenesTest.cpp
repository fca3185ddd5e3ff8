/*
 * Runs the way from the start scene to the house step by step: the loader's wait, the press that
 * swaps scenes, the objects that survive the swap and the orientation a scene sets. A game without
 * a window supplies the world, the clock and the pointer, and scene changes show up after a
 * further step. Small scenes registered inside a test stand in where one component is to be tried
 * without the rest of the game.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Landscape.h"
#include "game/core/Loading.h"
#include "game/core/Loading1.h"
#include "game/core/MainScene.h"
#include "support/HeadlessGame.h"

using support::HeadlessGame;

namespace {

// find passes over hidden objects while findAny does not, so null here means hidden as well as
// absent.
bool shown(HeadlessGame& game, const char* name) { return game.world().find(name) != nullptr; }

}  // namespace

TEST(StartupScenes, TheStartButtonAppearsAfterASecondAndItsPressLetsTheHouseReplaceTheStartScene) {
  HeadlessGame game;
  game.load("Start");
  EXPECT_TRUE(game::Loading::isFocus1);
  EXPECT_TRUE(shown(game, "CircleLoading"));
  EXPECT_FALSE(shown(game, "ButtonClick"));

  // Pressing where the button will be does nothing while it is hidden.
  const engine::Vec2 where =
      game.world().findAny("ButtonClick")->getComponent<engine::RectTransform>()->screenRect().center();
  game.run(0.5f);
  auto& input = game.world().system<engine::Input>();
  input.setPointer(where, true);
  game.step(1);
  input.setPointer(where, false);
  game.step(2);
  EXPECT_EQ(game.world().activeSceneName(), "Start");

  // About 0.8 seconds and a few frames have passed after this run, still short of the second; the
  // next 0.2 carry it over.
  game.run(0.3f);
  EXPECT_FALSE(shown(game, "ButtonClick"));
  game.run(0.2f);
  EXPECT_TRUE(shown(game, "ButtonClick"));
  EXPECT_FALSE(shown(game, "CircleLoading"));
  EXPECT_EQ(game.world().activeSceneName(), "Start") << "the house waits for the press";

  game.click("ButtonClick");
  EXPECT_FALSE(shown(game, "ButtonClick"));
  // The press only asks for the new scene; the swap is seen after the next step.
  game.step(1);
  EXPECT_EQ(game.world().activeSceneName(), "MainScene");
  EXPECT_NE(game.world().find("Managers"), nullptr);
  EXPECT_EQ(game.world().find("Loading"), nullptr);
  EXPECT_NE(game.world().find("Ads"), nullptr) << "the advert bridge's object survives";
  EXPECT_EQ(game.plugin().count("DisplayStartInterstital"), 1u);
  EXPECT_EQ(engine::Application::orientation(), engine::Orientation::Portrait);
}

// The title pet runs the pet's own controller, so it needs every part that controller animates.
TEST(StartupScenes, TheTitleSceneBuildsAndPlaysWithoutAWarning) {
  // Cleared before the game is built, so warnings from its construction count as well.
  engine::Log::clear();
  HeadlessGame game;
  game.load("Start");
  game.run(1.5f);
  for (const engine::LogLine& line : engine::Log::lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

// The light rays behind the title turn at a steady 8 degrees a second, clockwise, in steps a
// few frames apart: a step moves their outer edge by a pixel or two, and the frames between
// show them as they were instead of turning a screenful of pixels anew.
TEST(StartupScenes, TheTitleRaysTurnSteadilyInSmallSteps) {
  HeadlessGame game;
  game.load("Start");
  const engine::Transform& rays = game.world().find("TitleRays")->transform();
  // A clockwise turn lowers z, so subtracting from 360 gives an angle that grows with time.
  const auto turned = [&] { return 360 - rays.localEulerAngles().z; };
  const float start = turned();
  int changes = 0;
  float last = start;
  for (int frame = 0; frame < 120; ++frame) {
    game.step(1, 1 / 60.f);
    changes += turned() != last;
    last = turned();
  }
  // 120 frames of 1/60 second make 2 seconds, and 2 times 8 degrees is 16. Adding 360 before the
  // remainder keeps the difference positive when the angle wraps, for example from 355 to 11.
  EXPECT_NEAR(std::fmod(last - start + 360, 360.f), 16, 0.5f);
  // More than 20 and fewer than 80 changes in 120 frames means a step about every 1.5 to 6 frames.
  EXPECT_GT(changes, 20);
  EXPECT_LT(changes, 80) << "not on every frame";
}

TEST(StartupScenes, AVisitBackToTheStartSceneKeepsOneAdsObject) {
  HeadlessGame game;
  game.enterHouseFromStartScene();
  game.load("Start");
  size_t ads = 0;
  for (const auto& object : game.world().objects()) ads += object->name() == "Ads";
  EXPECT_EQ(ads, 1u);
}

TEST(StartupScenes, TheSecondLoaderLetsTheHouseReplaceItWithoutAPress) {
  HeadlessGame game;
  game.world().registerScene(8, "Loader", [](engine::World& w) {
    auto& loader = w.createObject("Loading1").addComponent<game::Loading1>();
    loader.CircleLoading = &w.createObject("CircleLoading");
    loader.ButtonClick = &w.createObject("ButtonClick");
  });
  game.load("Loader");
  EXPECT_FALSE(shown(game, "ButtonClick"));
  EXPECT_TRUE(shown(game, "CircleLoading"));
  game.step(1);
  EXPECT_EQ(game.world().activeSceneName(), "MainScene");
  EXPECT_FALSE(game::Loading::isFocus1) << "only the start scene's loader marks the run";
}

TEST(StartupScenes, EachSceneLocksItsOrientation) {
  using engine::Orientation;
  struct Case {
    bool landscapeScene;
    bool development;
    Orientation before, after;
  };
  // The first two cases start from the opposite orientation so the change is visible. In the third
  // the development setting makes the portrait scene leave landscape as it was.
  for (const Case& c : {Case{true, false, Orientation::Portrait, Orientation::Landscape},
                        Case{false, false, Orientation::Landscape, Orientation::Portrait},
                        Case{false, true, Orientation::Landscape, Orientation::Landscape}}) {
    HeadlessGame game;
    engine::Application::setDevelopmentEnvironment(c.development);
    engine::Application::setOrientation(c.before);
    game.world().registerScene(8, "Shaped", [&](engine::World& w) {
      engine::GameObject& o = w.createObject("Shape");
      if (c.landscapeScene)
        o.addComponent<game::Landscape>();
      else
        o.addComponent<game::MainScene>();
    });
    game.load("Shaped");
    EXPECT_EQ(engine::Application::orientation(), c.after) << c.landscapeScene << c.development;
  }
}

TEST(StartupScenes, LoadLevelReplacesTheSceneByBuildIndex) {
  HeadlessGame game;
  game.load("MainScene");
  game.world().findAny("MainScene")->getComponent<game::MainScene>()->LoadLevel(0);
  game.step(1);
  EXPECT_EQ(game.world().activeSceneName(), "Start");
}
