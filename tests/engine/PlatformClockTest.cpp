/*
 * Moves a hand-set clock through awkward dates and checks which clock the engine hands out. The
 * tests compare two views of one instant, the local calendar reading and the epoch seconds, which
 * differ by the zone offset given to the fake clock. Refused readings are checked through the log
 * as well as the return value. The active clock is state shared by the whole process, so the test
 * that replaces it also puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/SystemClock.h"

using namespace engine;

TEST(PlatformClock, FakeClockAdvancesAcrossDayMonthAndYearEnds) {
  struct Case {
    LocalDateTime start;
    int64_t seconds;
    LocalDateTime after;
  };
  // Negative seconds step backwards, and the 1970 row goes below epoch zero, so the date
  // conversion must round down rather than towards zero: -1 second is 23:59:59 of the day before.
  const Case cases[] = {
      {{2024, 1, 31, 23, 59, 30}, 45, {2024, 2, 1, 0, 0, 15}},
      {{2024, 2, 28, 23, 0, 0}, 3600, {2024, 2, 29, 0, 0, 0}},  // leap year
      {{2023, 2, 28, 23, 0, 0}, 3600, {2023, 3, 1, 0, 0, 0}},
      {{2024, 4, 30, 12, 0, 0}, 86400 * 2, {2024, 5, 2, 12, 0, 0}},
      {{2024, 12, 31, 23, 59, 59}, 1, {2025, 1, 1, 0, 0, 0}},
      {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 23, 59, 59}},
      {{1970, 1, 1, 0, 0, 0}, -1, {1969, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    FakeClock clock(c.start);
    const int64_t epochBefore = clock.epochSeconds();
    clock.advance(c.seconds);
    EXPECT_EQ(clock.now(), c.after) << c.start.year << "-" << c.start.month << "-" << c.start.day;
    EXPECT_EQ(clock.epochSeconds() - epochBefore, c.seconds);
  }
}

TEST(PlatformClock, FakeClockKeepsLocalTimeAndEpochApartByItsZoneOffset) {
  // The reading passed in is local time: 02:00 less 7200 seconds is 00:00 in UTC.
  FakeClock clock({2024, 6, 1, 2, 0, 0}, 2 * 3600);  // UTC+2
  EXPECT_EQ(clock.epochSeconds(), (LocalDateTime{2024, 6, 1, 0, 0, 0}.toCivilSeconds()));
  // Setting the epoch goes the other way: 23:00 on 30 June plus two hours is 01:00 on 1 July, so
  // the offset carries over a month end.
  clock.setEpochSeconds(LocalDateTime{2024, 6, 30, 23, 0, 0}.toCivilSeconds());
  EXPECT_EQ(clock.now(), (LocalDateTime{2024, 7, 1, 1, 0, 0}));
}

TEST(PlatformClock, FakeClockRefusesReadingsThatAreNoRealTime) {
  Log::setEcho(false);
  const LocalDateTime bad[] = {
      {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1},
  };
  FakeClock clock({2024, 5, 5, 5, 5, 5});
  for (const LocalDateTime& t : bad) {
    // Cleared for each reading, so a line left by the previous refusal cannot satisfy the check
    // below.
    Log::clear();
    EXPECT_FALSE(clock.set(t));
    EXPECT_EQ(clock.now(), (LocalDateTime{2024, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(Log::contains("FakeClock: refused reading")) << t.month << "/" << t.day;
  }
}

TEST(PlatformClock, ActiveClockIsTheSystemOneUnlessAnotherIsSet) {
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::active()), nullptr);
  EXPECT_TRUE(Clock::active().now().isValid());

  FakeClock fake({2030, 7, 4, 8, 30, 0});
  Clock::setActive(&fake);
  EXPECT_EQ(&Clock::active(), &fake);
  EXPECT_EQ(Clock::active().now().year, 2030);

  // Null selects the system clock again, and this runs while the local fake still exists.
  Clock::setActive(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::active()), nullptr);
}
