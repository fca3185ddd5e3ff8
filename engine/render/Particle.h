#pragma once
#include "engine/core/Math.h"
#include "engine/resources/Color.h"

namespace engine {

// One live particle, in world space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
  Color color;
};

}  // namespace engine
