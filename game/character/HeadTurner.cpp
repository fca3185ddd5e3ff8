/*
 * Turns the pointer into an aim relative to the head, then hands it on as a world point.
 */
#include "game/character/HeadTurner.h"

#include "engine/core/Transform.h"
#include "game/character/LookAtFinger.h"

namespace game {

engine::Vec3 HeadTurner::target(engine::Vec3 d, bool hungry) {
  // For a finger 3 right and 3 up, a hungry pet aims at (3, 1), a full one at (-3, -1.5).
  return hungry ? engine::Vec3{d.x, d.y / 3, 1} : engine::Vec3{-d.x, -0.5f * d.y, 1};
}

void HeadTurner::onLateUpdate() {
  if (!lookingObj || !open() || !LookAtFinger::pointerPressedOrHeld()) return;
  engine::Vec3 p;
  if (!LookAtFinger::pointerPoint(world(), kDistance, p)) return;
  LookingMouse = p;
  const engine::Vec3 head = lookingObj->position();
  const engine::Vec3 aim = target(p - head, hungry());
  LookAtFinger::turnToward(*lookingObj, {head.x + aim.x, head.y + aim.y, head.z + aim.z});
}

}  // namespace game
