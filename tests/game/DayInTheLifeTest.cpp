#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/rooms/RoomManager.h"
#include "support/SavedGame.h"

using game::Managers;
using support::at;
using support::HeadlessGame;

namespace {

struct Pet {
  float eat, play, wc, sleep;
  bool awake;
  int coins, level;
  float xp;
};

Pet petIn(HeadlessGame& game) {
  game::PlayerManager& p = game.player();
  return {game.eat().value, game.play().value, game.wc().value, game.sleep().value, p.isAwake,
          Managers::Coin()->value, Managers::Level()->level(), Managers::Level()->xp()};
}

Pet petStoredIn(const engine::Prefs& prefs) {
  return {prefs.getFloat("eatValue"), prefs.getFloat("playValue"), prefs.getFloat("wcValue"),
          prefs.getFloat("sleepValue"), prefs.getInt("isAwake") == 1, prefs.getInt("coins"),
          prefs.getInt("level"),       prefs.getFloat("xp")};
}

void expectPet(const Pet& actual, const Pet& expected, const char* when) {
  EXPECT_NEAR(actual.eat, expected.eat, 1e-3) << when;
  EXPECT_NEAR(actual.play, expected.play, 1e-3) << when;
  EXPECT_NEAR(actual.wc, expected.wc, 1e-3) << when;
  EXPECT_NEAR(actual.sleep, expected.sleep, 1e-3) << when;
  EXPECT_EQ(actual.awake, expected.awake) << when;
  EXPECT_EQ(actual.coins, expected.coins) << when;
  EXPECT_EQ(actual.level, expected.level) << when;
  EXPECT_EQ(actual.xp, expected.xp) << when;
}

constexpr float kEightHours = 8 * 3600;

// The first run at 08:00, ten minutes of care, then bed and the app goes to the background.
// Every meter starts at 50 and shows 49 once its fall takes the first point. In the ten
// minutes: a food of 45 (46 points), a shower of 30 (31 points), ten seconds of petting
// (8 rises of 5 points), and each meter's second falling point (all decSpeeds are under 600 s).
// 117 XP pass level 1 (25) and level 2 (70): level 3 with 22 XP and 50 + 35 + 50 coins; the
// first point of sleep in bed adds one more XP.
const Pet kAtBedTime{49 + 46 - 1, 49 + 40 - 1, 49 + 31 - 1, 49 - 1 + 1, false, 135, 3, 23};

void firstDay(HeadlessGame& game) {
  game.clock().set(at(2024, 5, 20, 8));
  game.enterHouseFromStartScene();
  game.run(0.2f);
  expectPet(petIn(game), {49, 49, 49, 49, true, 50, 1, 0}, "first run");

  game.eat().IncEatValue(45);
  game.wc().IncWCValue(30);
  for (int frame = 0; frame < 200; ++frame) {
    game.play().IncPlayValue();  // a finger held on the pet asks for a rise every frame
    game.step(1, 0.05f);
  }
  game.run(589.7f, 1.f);
  game.player().isAwake = false;  // the light goes off, as the bedroom lamp does it
  game.sleep().IncDecSleepValue();
  expectPet(petIn(game), kAtBedTime, "at bed time");

  game.clock().advance(600);
  game.loseFocus();
}

// Eight hours later: 72 eat, 60 play and 66.7 wc points lower, 53.3 sleep points higher.
const Pet kAfterTheNight{kAtBedTime.eat - kEightHours / 400, kAtBedTime.play - kEightHours / 480,
                         kAtBedTime.wc - kEightHours / 432, 100, false, 135, 3, 23};

}  // namespace

TEST(DayInTheLife, BackFromTheBackgroundAfterTheNightAndAFreshRunReadsTheSameState) {
  support::SavedGame saved;
  HeadlessGame& game = saved.game();
  firstDay(game);
  expectPet(petStoredIn(*saved.onDisk()), kAtBedTime, "saved at 08:10");

  game.clock().advance(int64_t(kEightHours));
  game.regainFocus();
  // The routines still run, so the resume takes no extra point.
  expectPet(petIn(game), kAfterTheNight, "back at 16:10");
  game.loseFocus();

  HeadlessGame& fresh = saved.nextRun();
  fresh.clock().set(at(2024, 5, 20, 16, 10));
  fresh.load("MainScene");
  fresh.player().AutoLoadPlayerData();
  expectPet(petIn(fresh), kAfterTheNight, "a fresh run on the same store");
}

TEST(DayInTheLife, ANewRunThroughTheStartSceneAppliesTheNightAway) {
  support::SavedGame saved;
  firstDay(saved.game());
  HeadlessGame& next = saved.nextRun();  // the app closed at 08:10
  next.clock().set(at(2024, 5, 20, 16, 10));
  next.enterHouseFromStartScene();
  next.run(0.2f);
  // Eat and wc start their falls on this resume and take a point at once; play's fall
  // already runs from the meter's start, and the sleep rise finds the meter full.
  Pet expected = kAfterTheNight;
  expected.eat -= 1;
  expected.wc -= 1;
  expectPet(petIn(next), expected, "a new run at 16:10");
  EXPECT_EQ(next.world().findAny("Character")->transform().position(), Managers::Room()->PausePosition)
      << "asleep outside the bedroom";
}
