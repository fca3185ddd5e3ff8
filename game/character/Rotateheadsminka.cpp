/*
 * Aims its own transform at the target in each late update, and leaves it alone without one.
 */
#include "game/character/Rotateheadsminka.h"

#include "engine/core/Transform.h"
#include "game/character/LookAtFinger.h"

namespace game {

void Rotateheadsminka::onLateUpdate() {
  if (target) LookAtFinger::turnToward(transform(), target->position());
}

}  // namespace game
