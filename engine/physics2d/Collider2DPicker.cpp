/*
 * Turns the pointer position into a world point on the main camera's near plane, drops its z and
 * returns the object whose collider contains that point.
 */
#include "engine/physics2d/Collider2DPicker.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

GameObject* Collider2DPicker::pick(Vec2 screenPixels) {
  const Camera* camera = Camera::main(world_);
  if (!camera) return nullptr;
  Vec3 p = camera->screenToWorldPoint({screenPixels.x, screenPixels.y, camera->nearClip()});
  Collider2D* hit = physics_.overlapPoint({p.x, p.y});
  return hit ? &hit->gameObject() : nullptr;
}

}  // namespace engine
