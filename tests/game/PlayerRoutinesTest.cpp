/*
 * Starts three PlayerManager routines by hand and separates what each does at once from what it
 * does after its wait. Two clocks are involved: advancing the game's clock makes time away, while
 * running or stepping the house lets the routines go on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/core/PlayerManager.h"
#include "game/needs/EatManager.h"
#include "support/HeadlessGame.h"

using support::at;
using support::HeadlessGame;

namespace {

// The house with a pet saved just now at 80 on every need.
class PlayerRoutines : public ::testing::Test {
protected:
  void SetUp() override {
    game.clock().set(at(2024, 6, 3, 12, 34, 56));
    engine::Prefs& prefs = game.prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("isAwake", 1);
    prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
    for (const char* key : {"playValue", "eatValue", "wcValue", "sleepValue"}) prefs.setFloat(key, 80);
    game.load("MainScene");
  }

  HeadlessGame game;
};

}  // namespace

TEST_F(PlayerRoutines, InitCoAppliesTheTimeAwayATenthOfASecondLaterWhateverItIsGiven) {
  game::PlayerManager& player = game.player();
  const float eat = game.eat().value;
  game.clock().advance(3600);
  player.startRoutine(player.InitCo(5));
  // After 0.06 s nothing has changed; 0.12 s is past the tenth, although 5 was passed in.
  game.run(0.06f, 0.02f);
  EXPECT_EQ(game.eat().value, eat);
  game.run(0.06f, 0.02f);
  EXPECT_EQ(game.eat().value, eat - 3600 / game.eat().decSpeed);
}

TEST_F(PlayerRoutines, DeInitCoStampsAndSavesOnTheNextFrame) {
  game::PlayerManager& player = game.player();
  game.clock().advance(60);
  player.startRoutine(player.DeInitCo(7));
  EXPECT_FALSE(game.prefs().hasKey("timeOnSave"));
  game.step(1);
  EXPECT_TRUE(engine::Log::contains("CoRutina"));
  // The day of the month counts as whole days: the 3rd at 12:34:56, plus the 60 s advanced, gives
  // 12:35:56.
  EXPECT_EQ(game.prefs().getInt("timeOnSave"), 3 * 86400 + 12 * 3600 + 35 * 60 + 56);
}

TEST_F(PlayerRoutines, WaithLoadMovesTheBarsAtOnceAndTheCaptionsAfterTheWait) {
  game::PlayerManager& player = game.player();
  game.eat().value = 33;
  player.startRoutine(player.WaithLoad(0.5f));
  EXPECT_EQ(game.world().findAny("EatSlider")->getComponent<engine::Slider>()->value(), 33.f);
  // Still the caption from the load: 80 less the fall's first point.
  EXPECT_EQ(game.textOf("EatPercentageText"), "79 %");
  game.run(0.5f);
  EXPECT_EQ(game.textOf("EatPercentageText"), "33 %");
}
