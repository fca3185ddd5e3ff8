/*
 * Keeps one UTC instant and derives the local reading by adding the offset, while set() goes the
 * other way and subtracts it.
 */
#include "engine/platform/FakeClock.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr LocalDateTime kStart{2024, 1, 15, 12, 0, 0};

std::string describe(const LocalDateTime& t) {
  char text[80];
  std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}
}  // namespace

FakeClock::FakeClock() : epoch_(kStart.toCivilSeconds()) {}

FakeClock::FakeClock(const LocalDateTime& local, int utcOffsetSeconds) : FakeClock() {
  utcOffset_ = utcOffsetSeconds;
  // Moves the instant so the start still reads 12:00 local if set() refuses the reading: an offset
  // of 3600 makes it 11:00 UTC.
  epoch_ -= utcOffset_;
  set(local);
}

LocalDateTime FakeClock::now() const { return LocalDateTime::fromCivilSeconds(epoch_ + utcOffset_); }

bool FakeClock::set(const LocalDateTime& local) {
  if (!local.isValid()) {
    Log::warning("FakeClock: refused reading " + describe(local) + ", clock stays at " + describe(now()));
    return false;
  }
  epoch_ = local.toCivilSeconds() - utcOffset_;
  return true;
}

}  // namespace engine
