/*
 * Keeps a slider's limits and converts between values and fractions of its range. A changed limit
 * or whole-number setting is stored first and keepWithinLimits called after it, so the new rule is
 * the one in force.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Slider::setMinValue(float min) {
  if (!acceptLimit(min)) return;
  min_ = min;
  keepWithinLimits();
}

void Slider::setMaxValue(float max) {
  if (!acceptLimit(max)) return;
  max_ = max;
  keepWithinLimits();
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  keepWithinLimits();
}

float Slider::normalizedValue() const {
  // Nearly equal limits leave no range to measure a fraction against.
  if (cs::approximately(min_, max_)) return 0;
  return cs::inverseLerp(min_, max_, value());
}

void Slider::setNormalizedValue(float fraction) { setValue(valueAtFraction(fraction)); }

float Slider::constrain(float value) const {
  float clamped = cs::clamp(value, min_, max_);
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return wholeNumbers_ ? cs::roundHalfToEvenFloat(clamped) : clamped;
}

float Slider::valueAtFraction(float fraction) const { return cs::lerp(min_, max_, fraction); }

bool Slider::acceptLimit(float limit) const {
  if (!std::isnan(limit)) return true;
  Log::warning("Slider '" + gameObject().name() + "': limit is not a number; kept");
  return false;
}

}  // namespace engine
