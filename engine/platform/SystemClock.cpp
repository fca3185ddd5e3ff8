#include "engine/platform/SystemClock.h"

#include <ctime>

#include "engine/core/Log.h"

namespace engine {

LocalDateTime SystemClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&t, &local)) {
    // Without zone data the UTC reading is the best the game can get.
    Log::warning("SystemClock: local time unavailable, using UTC");
    return LocalDateTime::fromCivilSeconds(int64_t(t));
  }
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          // A leap second reads as the last ordinary second of its minute.
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

int64_t SystemClock::epochSeconds() const { return int64_t(std::time(nullptr)); }

}  // namespace engine
