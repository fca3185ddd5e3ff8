/*
 * Plays the colour switch game headlessly, frame by frame, and checks how catches move the level,
 * the lives and the coins. The fixture loads the scene after fixing the shared random seed. A test
 * may put its own rows in main->levels, but does so before StartGame. Progress is then read from
 * static members of ColorSwitch, while cars and switches are reached through main. The last test
 * needs no scene and checks the built-in level table row by row.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessGame.h"
#include "ArcadeTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/colorswitch/ColorSwitch.h"
#include "game/minigames/colorswitch/ColorSwitchScene.h"
#include "game/minigames/colorswitch/SwitchScript.h"

namespace {

using game::ColorSwitch;
using game::LevelCS;
using game::SwitchScript;

class ColorSwitchPlay : public testing::Test {
protected:
  void SetUp() override {
    engine::Random::seedShared(16);
    game.load("ColorSwitch");
    main = ColorSwitch::Instance;
    // A fatal failure in SetUp keeps the test body from running, so the tests use main without
    // checking it again.
    ASSERT_NE(main, nullptr);
  }
  // Before each frame, paints every running car in the colour its switch shows (or the other
  // one), so each catch is right (or wrong) while the cars run and meet the switches for real.
  void playFrames(int frames, bool right) {
    for (int f = 0; f < frames; ++f) {
      for (size_t i = 0; i < main->lines.size(); ++i) {
        // A car gets the on picture when the switch state equals the wanted result. A switch that
        // is on with right = false gives an off car, and a switch that is off with right = false
        // gives an on car, both of them wrong catches. Lines and switches are paired by index.
        const bool on = main->switches[i]->isOn == right;
        for (engine::GameObject* car : main->lines[i].movingObjects)
          if (car->activeSelf())
            car->getComponent<engine::SpriteRenderer>()->setSprite(on ? main->carOnSprite : main->carOffSprite);
      }
      game.step(1, 0.02f);
    }
  }
  void playUntilScore(int score) {
    // Stops in the first frame whose count reaches the score. The cap of 20000 frames, 400 seconds
    // of game time, ends a play that no longer scores, and the caller's next expectation then
    // reports it.
    for (int i = 0; i < 20000 && ColorSwitch::numberOfContacts < score; ++i) playFrames(1, true);
  }
  int runningCars() {
    int n = 0;
    for (const auto& line : main->lines)
      for (engine::GameObject* car : line.movingObjects) n += car->activeSelf() ? 1 : 0;
    return n;
  }
  // Judges the switch by the picture it draws, not by isOn, so a flag and a picture that disagree
  // are noticed.
  bool showsOn(size_t line) { return ColorSwitch::shows(*main->switches[line]->img, main->onSprite); }

  support::HeadlessGame game;
  ColorSwitch* main = nullptr;
};

TEST_F(ColorSwitchPlay, LevelsStartAtTheirThresholdsAndTheLastGoesOnWithoutEnd) {
  // One line in each level, with thresholds at 10, 25 and 50 contacts.
  main->levels = {{1, 10, {true}, 900, 0.5f}, {1, 25, {true}, 900, 0.5f}, {1, 50, {true}, 900, 0.5f}};
  main->StartGame();
  playUntilScore(9);
  EXPECT_EQ(ColorSwitch::level, 0);
  playUntilScore(10);
  EXPECT_EQ(ColorSwitch::level, 1);
  EXPECT_EQ(ColorSwitch::contactsRequired, 25);
  playUntilScore(25);
  EXPECT_EQ(ColorSwitch::level, 2);
  // The third row is the last, so reaching its 50 leaves the level at 2 and only sets
  // noMoreLevels. Five further contacts show that the play still runs.
  playUntilScore(50);
  EXPECT_EQ(ColorSwitch::level, 2);
  EXPECT_TRUE(SwitchScript::noMoreLevels);
  playUntilScore(55);
  EXPECT_EQ(ColorSwitch::level, 2);
  EXPECT_TRUE(ColorSwitch::gameOn);
}

TEST_F(ColorSwitchPlay, TheCatchThatReachesALevelClearsEveryOtherCar) {
  main->levels = {{2, 3, {true, false}, 300, 0.3f}, {2, 99, {true, false}, 300, 0.3f}};
  main->StartGame();
  playUntilScore(2);
  playFrames(1, true);
  // Without a second car on the way, the clearing below would have nothing to prove.
  ASSERT_GE(runningCars(), 2);
  playUntilScore(3);
  EXPECT_EQ(ColorSwitch::level, 1);
  EXPECT_LE(runningCars(), 1);  // at most the car the new level sends at once
}

TEST_F(ColorSwitchPlay, FiveWrongCatchesEndThePlayWhateverTheScore) {
  main->StartGame();
  playUntilScore(4);
  // These 40 seconds hold more than the five wrong catches needed. The score stays at the four
  // right ones, which are also the coins paid.
  playFrames(2000, false);
  EXPECT_FALSE(ColorSwitch::gameOn);
  EXPECT_EQ(ColorSwitch::noOfLives, 0);
  EXPECT_EQ(ColorSwitch::numberOfContacts, 4);
  EXPECT_EQ(runningCars(), 0);
  // A spawn call still pending here would send cars into a finished play.
  EXPECT_FALSE(main->isInvoking("GenerateMovingObj"));
  EXPECT_EQ(game.prefs().getInt("coins", 0), 4);
  EXPECT_TRUE(main->gameOverMenu->activeSelf());
  EXPECT_EQ(game.textOf("Lives"), "0");
}

TEST_F(ColorSwitchPlay, ASecondPlayStartsAtLevelZeroWithFiveLivesAndClimbsAgain) {
  main->StartGame();
  playUntilScore(6);
  ASSERT_EQ(ColorSwitch::level, 1);
  playFrames(2000, false);
  ASSERT_FALSE(ColorSwitch::gameOn);
  // The same scene is started again without a reload, so StartGame itself has to put the static
  // level, lives and score back.
  main->StartGame();
  EXPECT_EQ(ColorSwitch::level, 0);
  EXPECT_EQ(ColorSwitch::noOfLives, 5);
  EXPECT_EQ(ColorSwitch::numberOfContacts, 0);
  playUntilScore(main->levels[0].numberOfContactsForNextLevel);
  EXPECT_EQ(ColorSwitch::level, 1);
}

TEST_F(ColorSwitchPlay, ALevelOfOnOffOnShowsItsSwitchesSoAndATapFlipsThemAll) {
  main->levels = {{3, 99, {true, false, true}, 300, 2.f}};
  main->StartGame();
  game.step(1);
  const bool expected[] = {true, false, true};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(main->switches[i]->isOn, expected[i]) << i;
    EXPECT_EQ(showsOn(i), expected[i]) << i;
  }
  // Finger down and finger up each get a frame of their own, so the game sees a whole tap.
  support::finger(game.world(), support::screenShare(0.5f), true);
  game.step(1);
  support::finger(game.world(), support::screenShare(0.5f), false);
  game.step(1);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(main->switches[i]->isOn, !expected[i]) << i;
    EXPECT_EQ(showsOn(i), !expected[i]) << i;
  }
  // The level uses three lines, so the fourth one stays hidden.
  EXPECT_FALSE(main->lines[3].line->activeSelf());
}

TEST_F(ColorSwitchPlay, ATapInTheTopTenthFlipsNothing) {
  main->StartGame();
  game.step(1);
  const bool before = main->switches[0]->isOn;
  support::finger(game.world(), support::screenShare(0.95f), true);
  game.step(1);
  support::finger(game.world(), support::screenShare(0.95f), false);
  game.step(1);
  EXPECT_EQ(main->switches[0]->isOn, before);
}

TEST(ColorSwitchLevels, TheTableAddsLinesSpeedAndCarsAsItClimbs) {
  const std::vector<LevelCS> table = game::colorSwitchLevels();
  // Also keeps table.back() below from being called on an empty table.
  ASSERT_GE(table.size(), 5u);
  for (size_t i = 1; i < table.size(); ++i) {
    // Lines and spawn rate may stay equal from one row to the next, but the threshold and the
    // speed must rise strictly. A smaller spawnRate means more cars.
    EXPECT_GE(table[i].numberOfActiveLines, table[i - 1].numberOfActiveLines) << i;
    EXPECT_GT(table[i].numberOfContactsForNextLevel, table[i - 1].numberOfContactsForNextLevel) << i;
    EXPECT_GT(table[i].moveSpeed, table[i - 1].moveSpeed) << i;
    EXPECT_LE(table[i].spawnRate, table[i - 1].spawnRate) << i;
  }
  // Each active line needs its own starting switch state, so a row with three lines must list
  // three values.
  for (const LevelCS& level : table) EXPECT_EQ(level.isOn.size(), static_cast<size_t>(level.numberOfActiveLines));
  EXPECT_EQ(table.back().numberOfActiveLines, 4);
}

}  // namespace
