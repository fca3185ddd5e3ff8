/*
 * Glides an object between two points over physics steps, and maps the pointer into the world at
 * the depth grip() must store before under() reads it.
 */
#include "game/base/Glide.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

engine::Routine MoveFromTo(engine::Transform& object, engine::Vec3 a, engine::Vec3 b, float speed, GlideShape shape) {
  const float distance = engine::Vec3::distance(a, b);
  // Also keeps the division below away from zero.
  if (distance <= 0) {
    object.setPosition(b);
    co_return;
  }
  // The share of the path per physics step: speed 2 over distance 4 covers half the way each
  // second at stepScale 1.
  const float step = speed / distance * engine::Time::kPhysicsStep * shape.stepScale;
  float t = shape.startAt;
  for (;;) {
    t += step;
    object.setPosition(engine::Vec3::lerp(a, b, std::clamp(t, 0.f, 1.f)));
    co_await engine::wait::physics_step();
    if (t > shape.snapAfter) break;
  }
  object.setPosition(b);
}

void DragAnchor::grip(const engine::Camera& camera, engine::Vec3 position, engine::Vec2 pointer) {
  _screenPoint = camera.worldToScreenPoint(position);
  // under() leaves this offset out; a caller that wants the grabbed spot to stay under the pointer
  // adds it.
  _offset = position - camera.screenToWorldPoint({pointer.x, pointer.y, _screenPoint.z});
}

engine::Vec3 DragAnchor::under(const engine::Camera& camera, engine::Vec2 pointer) const {
  return camera.screenToWorldPoint({pointer.x, pointer.y, _screenPoint.z});
}

}  // namespace game
