/*
 * Pressing a lid plays its eye's state; a name other than kLeftLid means the right.
 */
#include "game/makeup/EnterSminka.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void EnterSminka::onPointerDown(const engine::PointerEvent&) {
  if (Karakter) Karakter->Play(gameObject().name() == kLeftLid ? "levo oko" : "desno oko");
}

}  // namespace game
