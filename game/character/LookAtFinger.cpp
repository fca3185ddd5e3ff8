/*
 * Turns the pointer into a world point and a world point into a small pose change on the head
 * bone.
 */
#include "game/character/LookAtFinger.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

bool LookAtFinger::pointerPoint(const engine::World& world, float distance, engine::Vec3& point) {
  const engine::Camera* camera = engine::Camera::main(world);
  if (!camera) return false;
  const engine::Ray ray = camera->screenPointToRay(engine::Input::pointerPosition());
  // The ray starts on the near plane; the distance is counted from the camera.
  point = ray.pointAt(distance - camera->nearClip());
  return true;
}

bool LookAtFinger::pointerPressedOrHeld() { return engine::Input::pointerDown() || engine::Input::pointerHeld(); }

void LookAtFinger::turnToward(engine::Transform& head, engine::Vec3 target) {
  const engine::Vec3 at = head.position();
  engine::Vec3 euler = head.localEulerAngles();
  // A point 2 units to the right gives -12 degrees; from 3 units on, the tilt stays at 18.
  euler.z = std::clamp(-(target.x - at.x) * kDegreesPerUnit, -kMaxTilt, kMaxTilt);
  head.setLocalEulerAngles(euler);
  engine::Vec3 local = head.localPosition();
  // Added to the current height, so the clip must reset it each frame or the nods would pile up.
  local.y += std::clamp((target.y - at.y) * kNodPerUnit, -kMaxNod, kMaxNod);
  head.setLocalPosition(local);
}

}  // namespace game
