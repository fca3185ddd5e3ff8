#pragma once
#include "engine/core/Math.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

// What the pet's head and eye trackers share: where the finger points and how our flat puppet
// turns a head toward a point. The puppet has no depth to turn in, so "pointing the head's
// forward axis at a point" becomes a tilt toward it and a small nod: the head bone's roll
// follows the point's sideways offset from the head and its height follows the vertical one,
// both clamped so the face stays on the neck. Only channels the clips key every frame are
// written, so the animated pose returns by itself when a tracker lets go.
class LookAtFinger {
public:
  static constexpr float kDegreesPerUnit = 6;
  static constexpr float kMaxTilt = 18;
  static constexpr float kNodPerUnit = 0.02f;
  static constexpr float kMaxNod = 0.06f;

  // The point `distance` units along the camera's ray through the pointer; false without a camera.
  static bool pointerPoint(const engine::World& world, float distance, engine::Vec3& point);
  static bool pointerPressedOrHeld();
  // Turns `head` (a bone of the puppet) toward the world point `target`.
  static void turnToward(engine::Transform& head, engine::Vec3 target);
};

}  // namespace game
