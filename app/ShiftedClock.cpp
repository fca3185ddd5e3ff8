/*
 * Shifts local time as a count of seconds, so +3600 at 23:30 gives 00:30 the next day.
 */
#include "app/ShiftedClock.h"

namespace app {

engine::LocalDateTime ShiftedClock::now() const {
  return engine::LocalDateTime::fromCivilSeconds(system_.now().toCivilSeconds() + shift_);
}

}  // namespace app
