#pragma once
#include <cstdint>

namespace engine {

// A wall-clock reading as the device shows it: no time zone attached.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // A real calendar date and a time of day within 00:00:00..23:59:59.
  bool isValid() const;
  // Seconds since 1970-01-01 00:00:00 of the same calendar (the reading taken as UTC).
  int64_t toCivilSeconds() const;
  static LocalDateTime fromCivilSeconds(int64_t seconds);

  bool operator==(const LocalDateTime&) const = default;
};

}  // namespace engine
