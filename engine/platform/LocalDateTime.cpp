/*
 * Converts between calendar readings and a count of seconds by splitting the count into whole
 * days, which std::chrono turns into dates, and seconds within the day.
 */
#include "engine/platform/LocalDateTime.h"

#include <chrono>

namespace engine {
namespace {
constexpr int64_t kSecondsPerDay = 86400;

// Rounds toward minus infinity where plain division rounds toward zero. For -1 second it gives day
// -1, leaving 86399 seconds in that day: 1969-12-31 23:59:59.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

bool LocalDateTime::isValid() const {
  using namespace std::chrono;
  // Checked before the conversions below, because chrono's month and day need not preserve values
  // above 255.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const year_month_day date{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                            std::chrono::day(unsigned(day))};
  return date.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t LocalDateTime::toCivilSeconds() const {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month(unsigned(month)) / std::chrono::day(unsigned(day))};
  return int64_t(date.time_since_epoch().count()) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromCivilSeconds(int64_t seconds) {
  using namespace std::chrono;
  const int64_t days = floorDiv(seconds, kSecondsPerDay);
  const int64_t inDay = seconds - days * kSecondsPerDay;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  return {int(date.year()),      int(unsigned(date.month())), int(unsigned(date.day())),
          int(inDay / 3600),     int(inDay / 60 % 60),        int(inDay % 60)};
}

}  // namespace engine
