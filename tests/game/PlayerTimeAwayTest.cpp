#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PlayerManager.h"
#include "game/base/Managers.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"

using engine::LocalDateTime;
using support::at;
using support::HeadlessGame;

namespace {

int dayClock(const LocalDateTime& t) { return t.day * 86400 + t.hour * 3600 + t.minute * 60 + t.second; }

// A pet that was played before: every need at `value`, saved at `savedAt`.
void storeSavedPet(HeadlessGame& game, const LocalDateTime& savedAt, float value, bool awake) {
  engine::Prefs& prefs = game.prefs();
  game.clock().set(savedAt);
  prefs.setInt("firstLaunch", 1);
  prefs.setInt("timeOnSave", dayClock(savedAt));
  prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
  for (const char* key : {"playValue", "eatValue", "wcValue", "sleepValue"}) prefs.setFloat(key, value);
  prefs.setInt("isAwake", awake ? 1 : 0);
}

}  // namespace

TEST(PlayerFirstRun, EveryNeedStartsAtFiftyAndShowsFortyNineAsTheRoutinesTakeTheirFirstPoint) {
  HeadlessGame game;
  game.enterHouseFromStartScene();
  game.run(0.2f);

  game::PlayerManager& player = game.player();
  EXPECT_TRUE(player.isAwake);
  for (auto [meter, caption] : {std::pair<game::NeedMeter*, const char*>{&game.play(), "PlayPercentageText"},
                                {&game.eat(), "EatPercentageText"},
                                {&game.wc(), "WcPercentageText"},
                                {&game.sleep(), "SleepPercentageText"}}) {
    EXPECT_EQ(meter->value, 49.f) << caption;
    EXPECT_EQ(game.textOf(caption), "49 %");
  }
  EXPECT_TRUE(game.world().findAny("Character")->transform().position() ==
              game::Managers::Room()->CharacterLivingRoomPostion);
  EXPECT_EQ(game.prefs().getInt("isAwake"), 1);
}

namespace {

// An hour away lowers a need by 3600 / decSpeed points; the meters' routines already run,
// so no extra point is taken on resume.
struct HourAwayCase {
  float decSpeed;
  float expected;
};

void PrintTo(const HourAwayCase& c, std::ostream* os) { *os << "decSpeed " << c.decSpeed; }

class PlayerHourAway : public ::testing::TestWithParam<HourAwayCase> {};

}  // namespace

TEST_P(PlayerHourAway, LowersTheNeedByTheTimeAwayAndClampsAtZero) {
  HeadlessGame game;
  storeSavedPet(game, at(2024, 3, 12, 10), 80, true);
  game.load("MainScene");
  game::EatManager& eat = game.eat();
  eat.value = 80;
  eat.decSpeed = GetParam().decSpeed;

  game.loseFocus();
  game.clock().advance(3600);
  game.regainFocus();

  EXPECT_FLOAT_EQ(game.player()._timePassed, 3600.f);
  EXPECT_FLOAT_EQ(eat.value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DecaySpeeds, PlayerHourAway,
                         ::testing::Values(HourAwayCase{36, 0}, HourAwayCase{360, 70}));

// The house runs on while the window is in the background or minimised, and its meters take
// their points as it goes: coming back lowers them only for the time it did not run (the
// machine asleep), not for the same time twice.
TEST(PlayerTimeAway, TimeTheHouseRanOutOfFocusIsNotTakenTwice) {
  HeadlessGame game;
  storeSavedPet(game, at(2024, 3, 12, 10), 80, true);
  game.load("MainScene");
  game.run(1);
  game::EatManager& eat = game.eat();
  ASSERT_EQ(eat.decSpeed, 400.f) << "a point every 400 s";
  game.loseFocus();
  const float before = eat.value;
  for (int minute = 0; minute < 20; ++minute) {  // 20 minutes in the background, the house running
    game.run(60);
    game.clock().advance(60);
  }
  const float ran = before - eat.value;
  EXPECT_EQ(ran, 3.f) << "its routine's points";
  game.clock().advance(800);  // then the machine asleep for 800 s
  game.regainFocus();
  EXPECT_FLOAT_EQ(game.player()._timePassed, 800.f);
  EXPECT_FLOAT_EQ(eat.value, before - ran - 2) << "2 points for the 800 s it did not run";
}

TEST(PlayerTimeAway, APetSavedAsleepGainsSleepAndOneSavedAwakeLosesIt) {
  for (bool awake : {false, true}) {
    HeadlessGame game;
    storeSavedPet(game, at(2024, 3, 12, 10), 40, awake);
    game.clock().set(at(2024, 3, 12, 11));
    game.load("MainScene");
    // The resume also starts the matching routine, which takes its first point at once.
    const float away = 3600.f / game.sleep().decSpeed;
    EXPECT_NEAR(game.sleep().value, awake ? 40 - away - 1 : 40 + away + 1, 1e-4) << "awake " << awake;
    EXPECT_EQ(engine::Log::contains("Spava"), !awake);
    EXPECT_EQ(game.prefs().getInt("isAwake"), awake ? 1 : 0);
  }
}

TEST(PlayerTimeAway, AnAsleepPetOutsideTheBedroomWaitsAtThePausePosition) {
  HeadlessGame game;
  storeSavedPet(game, at(2024, 3, 12, 10), 60, false);
  game.load("MainScene");
  EXPECT_EQ(game.world().findAny("Character")->transform().position(), game::Managers::Room()->PausePosition);
}

TEST(PlayerTimeAway, ASaveByAnotherPartBetweenFocusChangesKeepsTheLastStampedTime) {
  HeadlessGame game;
  storeSavedPet(game, at(2024, 3, 12, 9), 70, true);
  game.load("MainScene");
  game.clock().set(at(2024, 3, 12, 10));
  game.loseFocus();
  const int64_t stamped = game.clock().epochSeconds();
  game.clock().advance(1800);

  game.player().AutoSavePlayerData();
  EXPECT_EQ(game.prefs().getInt("timeOnSave"), dayClock(at(2024, 3, 12, 10)));
  EXPECT_EQ(game.prefs().getString("timeOnSaveEpoch"), std::to_string(stamped));
}

namespace {

// Saved at one reading of the clock, resumed at another. The eat meter starts 80 and
// takes one point when its routine starts on resume.
struct ResumeCase {
  const char* name;
  LocalDateTime saved;
  LocalDateTime resumed;
  std::optional<std::string> epoch;  // none: the save has its real epoch; "" leaves the key out
  float expectedEat;
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class PlayerResume : public ::testing::TestWithParam<ResumeCase> {};

}  // namespace

TEST_P(PlayerResume, MeasuresTheRealTimeAway) {
  const ResumeCase& c = GetParam();
  HeadlessGame game;
  storeSavedPet(game, c.saved, 80, true);
  if (c.epoch && c.epoch->empty()) game.prefs().deleteKey("timeOnSaveEpoch");
  if (c.epoch && !c.epoch->empty()) game.prefs().setString("timeOnSaveEpoch", *c.epoch);
  game.clock().set(c.resumed);
  game.load("MainScene");
  EXPECT_FLOAT_EQ(game.eat().value, c.expectedEat);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, PlayerResume,
    ::testing::Values(
        ResumeCase{"SameDay", at(2024, 3, 12, 10), at(2024, 3, 12, 11), std::nullopt, 80 - 9 - 1},
        ResumeCase{"AcrossAMonthEnd", at(2024, 1, 31, 23, 30), at(2024, 2, 1, 0, 30), std::nullopt, 80 - 9 - 1},
        ResumeCase{"AcrossAYearEnd", at(2024, 12, 31, 23, 30), at(2025, 1, 1, 0, 30), std::nullopt, 80 - 9 - 1},
        ResumeCase{"AMonthLater", at(2024, 3, 12, 10), at(2024, 4, 12, 10), std::nullopt, 0},
        ResumeCase{"ClockWentBack", at(2024, 3, 12, 11), at(2024, 3, 12, 10), std::nullopt, 80 - 1},
        ResumeCase{"OldSaveSameDay", at(2024, 3, 12, 10), at(2024, 3, 12, 11), "", 80 - 9 - 1},
        ResumeCase{"OldSaveAcrossAMonthEnd", at(2024, 1, 31, 23, 30), at(2024, 2, 1, 0, 30), "", 80 - 1},
        ResumeCase{"DamagedEpoch", at(2024, 3, 12, 10), at(2024, 3, 12, 11), "17x0", 80 - 9 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerTimeAway, LeavingStoresBothTheDayClockAndTheEpoch) {
  HeadlessGame game;
  game.clock().set(at(2024, 2, 29, 21, 15, 7));
  game.load("MainScene");
  game.loseFocus();
  EXPECT_EQ(game.prefs().getInt("timeOnSave"), dayClock(at(2024, 2, 29, 21, 15, 7)));
  EXPECT_EQ(game.prefs().getString("timeOnSaveEpoch"), std::to_string(game.clock().epochSeconds()));
}
