#pragma once
#include "engine/platform/Clock.h"

namespace engine {

// A clock that tests set by hand. It keeps one instant and a fixed offset of local time
// from UTC, so now() and epochSeconds() always agree.
class FakeClock : public Clock {
public:
  // Starts at 2024-01-15 12:00:00 local time, UTC+0.
  FakeClock();
  // An invalid reading is refused (and logged); the clock keeps its start time.
  explicit FakeClock(const LocalDateTime& local, int utcOffsetSeconds = 0);

  LocalDateTime now() const override;
  int64_t epochSeconds() const override { return epoch_; }

  // False (and a log line) for a reading that is no real date or time; the clock stays.
  bool set(const LocalDateTime& local);
  void setEpochSeconds(int64_t seconds) { epoch_ = seconds; }
  // Moves the instant; the local reading follows through day, month and year ends.
  void advance(int64_t seconds) { epoch_ += seconds; }

private:
  int64_t epoch_;
  int utcOffset_ = 0;
};

}  // namespace engine
