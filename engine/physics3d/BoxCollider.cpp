/*
 * Builds the world-space oriented box from the object's current transform on each call, so nothing
 * is cached here.
 */
#include "engine/physics3d/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape BoxCollider::worldShape() const {
  const Transform& t = transform();
  Quat rotation = t.rotation();
  Vec3 half = size_.scaled(t.lossyScale()) * 0.5f;
  WorldShape shape;
  shape.kind = WorldShape::Kind::Box;
  shape.box.center = t.transformPoint(center_);
  shape.box.axes = {rotation.rotate({1, 0, 0}), rotation.rotate({0, 1, 0}), rotation.rotate({0, 0, 1})};
  // A mirroring scale gives negative halves: size 2 at scale -3 yields -3, stored as 3.
  shape.box.halfSize = {std::abs(half.x), std::abs(half.y), std::abs(half.z)};
  return shape;
}

}  // namespace engine
