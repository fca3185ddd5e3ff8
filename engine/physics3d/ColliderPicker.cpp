/*
 * Casts the main camera's ray through the pointer and returns the object of the nearest collider,
 * triggers included, or null without a camera or hit.
 */
#include "engine/physics3d/ColliderPicker.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

namespace engine {

GameObject* ColliderPicker::pick(Vec2 screenPixels) {
  const Camera* camera = Camera::main(world_);
  if (!camera) return nullptr;
  RaycastHit hit;
  float reach = camera->farClip() - camera->nearClip();
  if (!physics_.raycast(camera->screenPointToRay(screenPixels), reach, hit)) return nullptr;
  return &hit.collider->gameObject();
}

}  // namespace engine
