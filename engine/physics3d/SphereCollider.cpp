/*
 * Places the sphere in the world by transforming its centre and multiplying its radius by the
 * largest absolute scale. Radius 0.5 under scale (1, -3, 2) becomes 1.5, so mirroring never makes
 * it negative.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape SphereCollider::worldShape() const {
  Vec3 s = transform().lossyScale();
  float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.sphere = {transform().transformPoint(center_), std::abs(radius_) * scale};
  return shape;
}

}  // namespace engine
