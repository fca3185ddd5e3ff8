#pragma once
#include <cstdint>

#include "engine/platform/LocalDateTime.h"

namespace engine {

// The device's clock. Game code reads the active one, so tests can put a fake in its place.
class Clock {
public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
  // Seconds since the Unix epoch (UTC).
  virtual int64_t epochSeconds() const = 0;

  // The system clock until another is set.
  static Clock& active();
  // The clock must outlive its time as the active one; nullptr returns to the system clock.
  static void setActive(Clock* clock);
};

}  // namespace engine
