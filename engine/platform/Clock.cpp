/*
 * Game code reads time through one process-wide pointer; null means the system clock, built on
 * first use.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

namespace engine {
namespace {
Clock* g_active = nullptr;

Clock& systemClock() {
  static SystemClock clock;
  return clock;
}
}  // namespace

Clock& Clock::active() { return g_active ? *g_active : systemClock(); }

void Clock::setActive(Clock* clock) { g_active = clock; }

}  // namespace engine
