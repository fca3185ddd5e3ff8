/*
 * Carries a ray hit's collider, point and distance, with no collider by default.
 */
#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

}  // namespace engine
