#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a 2D contact tells each side: the other collider (its object's name is what games test),
// the receiver's own collider, and how they met. Normal points from the receiver to the other
// collider; relative velocity is the other's minus the receiver's, in world units per second.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Vec2 normal{};
  Vec2 relativeVelocity{};

  Rigidbody2D* rigidbody() const;
};

}  // namespace engine
