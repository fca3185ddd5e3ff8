#pragma once
#include "engine/core/Math.h"

namespace engine {

// A half-line. The direction is kept unit length by whoever builds the ray (cameras do).
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
