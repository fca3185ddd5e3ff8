#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A box of `size` world units (before the object's scale), centred on the object plus offset.
class BoxCollider2D : public Collider2D {
public:
  Vec2 size() const { return size_; }
  // A size that is not positive in both directions is refused with a log line.
  void setSize(Vec2 size);

protected:
  b2Fixture* buildFixture(b2Body& body, Vec2 centre, float angle, float metresPerUnit) override;

private:
  Vec2 size_{1, 1};
};

}  // namespace engine
