// The hub in the living room: the console opens the panel of game cards when the pet may
// play, the sleepy hint when it is too tired, and a game card's play button saves the pet and
// loads its game.
#include <gtest/gtest.h>

#include "../RoomTestHouse.h"
#include "engine/core/Log.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/minigameListScenes.h"
#include "game/minigames/test.h"
#include "game/needs/SleepManager.h"

namespace rooms_test {
namespace {

using game::MiniGames;

class Hub : public RoomHouse {
protected:
  void pressConsole() {
    game.harness().tap("Play");
    game.step(1);
  }
  bool panelOpen() const { return shown(room().MiniGamePanel); }
  bool hintShown() const { return shown(game.world().findAny("SleepyHint")); }
};

struct OpeningCase {
  const char* name;
  bool awake;
  float sleep;
  bool opens;
  bool hint;
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class HubOpening : public Hub, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(HubOpening, ThePressOnTheConsoleOpensThePanelOnlyForAWakefulPet) {
  const OpeningCase& c = GetParam();
  startHouse({.awake = c.awake});
  game.sleep().value = c.sleep;
  pressConsole();
  EXPECT_EQ(panelOpen(), c.opens);
  EXPECT_EQ(MiniGames::OpenMiniPanel, c.opens);
  EXPECT_EQ(hintShown(), c.hint);
  if (c.hint) {
    game.run(2.1f, 0.05f);
    EXPECT_FALSE(hintShown()) << "the hint goes after 2 s";
    EXPECT_FALSE(panelOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pets, HubOpening,
    ::testing::Values(OpeningCase{"AwakeAndRested", true, 50, true, false},
                      OpeningCase{"AsleepAndRested", false, 50, false, false},
                      OpeningCase{"AwakeAtSleep8", true, 8, false, true},
                      OpeningCase{"AwakeAtExactly10", true, 10, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hub, OpeningAndClosingStoresOpenMiniAndMutesThenUnmutesTheVoice) {
  startHouse();
  pressConsole();
  EXPECT_EQ(game.prefs().getInt("OpenMini", -1), 1);
  EXPECT_EQ(voiceDb(), -80);
  EXPECT_FALSE(shown(room().HudCanvas));
  EXPECT_FALSE(room().konzola->enabled()) << "the console does not open it twice";

  game.click("MiniGameExit");
  EXPECT_FALSE(panelOpen());
  EXPECT_EQ(game.prefs().getInt("OpenMini", -1), 0);
  EXPECT_EQ(voiceDb(), 0);
  EXPECT_TRUE(shown(room().HudCanvas));
  EXPECT_TRUE(room().konzola->enabled());
}

TEST_F(Hub, TheHudButtonWigglesTheConsoleAndOpensThePanelAMomentLater) {
  startHouse();
  game.click("minigamehud");
  EXPECT_FALSE(panelOpen());
  game.step(1);
  EXPECT_EQ(object("Play").getComponent<engine::Animator>()->currentStateName(), "MiniGame");
  game.run(0.35f, 0.05f);
  EXPECT_TRUE(panelOpen());
  EXPECT_TRUE(room().konzola->enabled()) << "the button leaves the console's touch area alone";
}

// The HUD's button answers a sleepy pet with a shorter hint. (A sleeping pet's house hides
// the console and its button, so neither can be pressed then.)
TEST_F(Hub, TheHudButtonShowsASleepyPetTheHintForASecond) {
  startHouse();
  game.sleep().value = 8;
  game.click("minigamehud");
  EXPECT_TRUE(hintShown());
  game.run(1.1f, 0.05f);
  EXPECT_FALSE(hintShown());
  EXPECT_FALSE(panelOpen());
}

// The five cards pick one view at a time; its play button saves and loads the game.
TEST_F(Hub, ChoosingAGameWritesFirstLaunchSavesThePetAndLoadsItsSceneAFifthOfASecondLater) {
  startHouse();
  game.prefs().deleteKey("firstLaunch");
  pressConsole();
  game.click("TowerJumpCard");
  EXPECT_TRUE(shown(game.world().findAny("TowerJumpView")));
  EXPECT_FALSE(shown(game.world().findAny("WhackAMoleView")));
  game.sleep().value = 42;
  game.click("TowerJumpPlay");
  EXPECT_EQ(game.prefs().getInt("firstLaunch", 0), 1);
  EXPECT_TRUE(engine::Log::contains("ceradis"));
  EXPECT_EQ(game.prefs().getFloat("sleepValue", 0), 42) << "the pet was saved before the load";
  game.run(0.15f, 0.05f);
  EXPECT_EQ(game.world().activeSceneIndex(), 1);
  game.run(0.1f, 0.05f);
  EXPECT_EQ(game.world().activeSceneIndex(), game::GameMiniMAnager::kTowerJumpScene);
}

// Each card's play button leads to its own scene; the games of this folder's frame show
// their start menu there, whose home button leads back to a house with the panel closed.
TEST_F(Hub, EveryCardLeadsToItsGameScene) {
  const std::pair<const char*, int> cards[] = {{"ColorSwitch", 2}, {"NumberShooter", 3}, {"DropTheBox", 4},
                                               {"TowerJump", 5}, {"WhackAMole", 6}};
  startHouse();
  for (auto [card, scene] : cards) {
    pressConsole();
    game.click(std::string(card) + "Card");
    game.click(std::string(card) + "Play");
    game.run(0.3f, 0.05f);
    ASSERT_EQ(game.world().activeSceneIndex(), scene) << card;
    if (scene >= 5) {
      EXPECT_TRUE(shown(game.world().findAny("StartMenu"))) << card;
      game.click("StartHome");
    } else {
      game.world().loadScene(1);
    }
    game.run(0.3f, 0.05f);
    ASSERT_EQ(game.world().activeSceneIndex(), 1) << card;
    if (panelOpen()) game.click("MiniGameExit");
  }
}

// Scene loaders outside the panel; the tower jump is scene 5.
TEST_F(Hub, TheSceneLoadersLoadTheirScenes) {
  startHouse();
  auto& loaders = game.world().createObject("Loaders");
  auto& list = loaders.addComponent<game::minigameList>();
  auto& straight = loaders.addComponent<game::test>();
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { list.OpenCircleGame(); }, 2}, {[&] { list.OpenTapAndJump(); }, 5}, {[&] { straight.OpenTest(); }, 6},
      {[&] { list.CloseGameList(); }, 0},  {[&] { straight.LoadTest(); }, 0}};
  for (const auto& [load, scene] : cases) {
    game.world().setPersistent(loaders);
    load();
    game.step(1);
    EXPECT_EQ(game.world().activeSceneIndex(), scene);
  }
}

}  // namespace
}  // namespace rooms_test
