#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Scrollbar::setSize(float size) {
  if (std::isnan(size)) {
    Log::warning("Scrollbar '" + gameObject().name() + "': size is not a number; kept");
    return;
  }
  size_ = cs::clamp01(size);
}

float Scrollbar::constrain(float value) const { return cs::clamp01(value); }

float Scrollbar::valueAtFraction(float fraction) const {
  float travel = 1 - size_;
  // A handle as long as the bar has nowhere to go.
  if (travel <= 0) return value();
  return (fraction - size_ / 2) / travel;
}

}  // namespace engine
