#pragma once
#include "engine/platform/Clock.h"

namespace engine {

// The real clock in the device's time zone.
class SystemClock : public Clock {
public:
  LocalDateTime now() const override;
  int64_t epochSeconds() const override;
};

}  // namespace engine
