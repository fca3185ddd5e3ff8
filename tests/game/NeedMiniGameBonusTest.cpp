/*
 * Follows a play bonus through a scene change: a stub mini-game scene with a single
 * HappinesMiniGames raises it, prefs carry it, and the next load of the house adds it to the play
 * meter. The test keeps the meter's value from before the change to compare against.
 */
#include <gtest/gtest.h>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "game/core/MainScene.h"
#include "game/needs/HappinesMiniGames.h"
#include "game/needs/PlayManager.h"
#include "support/HeadlessGame.h"

using game::HappinesMiniGames;
using support::HeadlessGame;

TEST(NeedMiniGameBonus, LeavingAMiniGameAddsItsRoundedBonusToThePlayValueOnce) {
  HeadlessGame game;
  game.world().registerScene(2, "MiniGame", [](engine::World& w) {
    w.createObject("Bonus").addComponent<HappinesMiniGames>().value = 5;
  });
  game.prefs().setInt("firstLaunch", 1);
  game.prefs().setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
  game.prefs().setFloat("playValue", 40);
  game.load("MainScene");
  game.run(10.f);
  const float playOnLeaving = game.play().value;

  game.world().findAny("MainScene")->getComponent<game::MainScene>()->LoadLevel(2);
  game.step(1);
  const double loadedAt = game.world().time().fixedTime();
  game.run(3.f);
  // Only the 3 s in the game count, not the 10 s in the house before: 5 + 0.75, rounded.
  const float bonus = engine::cs::roundHalfToEvenFloat(5 + 0.25f * float(game.world().time().fixedTime() - loadedAt));
  EXPECT_EQ(bonus, 6.f);
  // Two keys with similar names: valuePlay holds the bonus waiting to be added, playValue the
  // stored meter.
  EXPECT_EQ(game.prefs().getFloat("valuePlay"), bonus);
  EXPECT_EQ(game.prefs().getFloat("playValue"), playOnLeaving) << "nothing is added while the mini-game runs";

  game.load("MainScene");
  EXPECT_EQ(game.prefs().getFloat("valuePlay"), 0.f);
  EXPECT_FLOAT_EQ(game.play().value, playOnLeaving + bonus - 1) << "the play meter's first falling point";
  // Losing focus saves the meter, which shows that the sum is stored as well as displayed.
  game.loseFocus();
  EXPECT_FLOAT_EQ(game.prefs().getFloat("playValue"), playOnLeaving + bonus - 1);
}
