#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct Sphere {
  Vec3 center;
  float radius = 0;
};

// A box in world space: its centre, its three unit axes and the half size along each.
struct OrientedBox {
  Vec3 center;
  std::array<Vec3, 3> axes{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
  Vec3 halfSize;

  // The point in the box's own frame (axes as x, y, z; origin at the centre).
  Vec3 toLocal(Vec3 world) const {
    Vec3 d = world - center;
    return {d.dot(axes[0]), d.dot(axes[1]), d.dot(axes[2])};
  }
};

// The world-space shape of a collider at one instant.
struct WorldShape {
  enum class Kind { Sphere, Box } kind = Kind::Sphere;
  Sphere sphere;
  OrientedBox box;
};

}  // namespace engine
