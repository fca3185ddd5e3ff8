#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// How a dragged thing glides back to its rest: where along the way it starts, how much faster
// than its speed it goes, and how far it gets before it snaps home.
struct GlideShape {
  float startAt = 0;
  float stepScale = 1;
  float snapAfter = 1;
};

// Food and the toothbrush cover 30 % of the way, then jump home.
constexpr GlideShape kShortGlide{0, 1, 0.3f};
// The soap jumps halfway at once and glides the rest.
constexpr GlideShape kSoapGlide{0.5f, 1, 1};
// The shower head swings back twenty times as fast.
constexpr GlideShape kShowerGlide{0, 20, 1};

// Moves `object` from a toward b once per physics step at `speed` world units a second (scaled
// by the shape). Released where it rests (no distance to cover), it is simply put at b.
engine::Routine MoveFromTo(engine::Transform& object, engine::Vec3 a, engine::Vec3 b, float speed, GlideShape shape);

// The grip on a dragged thing: where it sat on the screen at the press, and how far it was from
// the world point under the pointer.
struct DragAnchor {
  engine::Vec3 _screenPoint{};
  engine::Vec3 _offset{};

  void grip(const engine::Camera& camera, engine::Vec3 position, engine::Vec2 pointer);
  // The world point under the pointer at the grip's depth.
  engine::Vec3 under(const engine::Camera& camera, engine::Vec2 pointer) const;
};

}  // namespace game
