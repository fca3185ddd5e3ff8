#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A sphere around a point of the object. Under a non-uniform scale the radius follows the
// largest axis, so the sphere always encloses what it is scaled to cover.
class SphereCollider : public Collider {
public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, Vec3 center = {}) : center_(center), radius_(radius) {}

  Vec3 center() const { return center_; }
  void setCenter(Vec3 c) { center_ = c; }
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }

  WorldShape worldShape() const override;

private:
  Vec3 center_{};
  float radius_ = 0.5f;
};

}  // namespace engine
