/*
 * Turns a bone toward the pointer in the late updates that find the animator in "1_Idle".
 */
#include "game/character/RotateNeck.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/character/LookAtFinger.h"

namespace game {

void RotateNeck::onLateUpdate() {
  // An unpressed pointer at exactly (0, 0) counts as not used yet. The flag latches, so a later
  // return to that corner is still followed.
  pointerSeen_ = pointerSeen_ || engine::Input::pointerDown() || engine::Input::pointerHeld() ||
                 !(engine::Input::pointerPosition() == engine::Vec2{});
  if (!pointerSeen_) return;
  if (!lookingObj || !otherAnimator || otherAnimator->currentStateName(0) != "1_Idle") return;
  engine::Vec3 p;
  if (!LookAtFinger::pointerPoint(world(), kDistance, p)) return;
  LookingMouse = p;
  LookAtFinger::turnToward(*lookingObj, {p.x, p.y, kDepth});
}

}  // namespace game
