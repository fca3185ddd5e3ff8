#pragma once
#include <cstdint>

#include "engine/platform/SystemClock.h"

namespace app {

// The device's clock, which an input script can move on (a journey that leaves the pet for a
// night): the system clock plus the seconds the script has skipped.
class ShiftedClock : public engine::Clock {
public:
  engine::LocalDateTime now() const override;
  int64_t epochSeconds() const override { return system_.epochSeconds() + shift_; }
  void advance(int64_t seconds) { shift_ += seconds; }

private:
  engine::SystemClock system_;
  int64_t shift_ = 0;
};

}  // namespace app
