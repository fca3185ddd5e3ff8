#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A box in the object's own frame. It turns with the object: overlaps and ray casts use the
// rotated (oriented) box, scaled by the object's world scale.
class BoxCollider : public Collider {
public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 size, Vec3 center = {}) : center_(center), size_(size) {}

  Vec3 center() const { return center_; }
  void setCenter(Vec3 c) { center_ = c; }
  Vec3 size() const { return size_; }
  void setSize(Vec3 s) { size_ = s; }

  WorldShape worldShape() const override;

private:
  Vec3 center_{};
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
