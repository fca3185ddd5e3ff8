/*
 * Turns a press on an eye into that eye's flinch, unless the pet sleeps.
 */
#include "game/character/OciUdarac.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "game/character/HeadTouch.h"
#include "game/character/PetGuards.h"

namespace game {

void OciUdarac::onPointerDown(const engine::PointerEvent& e) {
  if (PetGuards::asleep() && head) return head->onPointerDown(e);
  // An event without a target falls back to this component's own object.
  const engine::GameObject* touched = e.target ? e.target : &gameObject();
  if (Karakter) Karakter->Play(touched->name() == "d" ? "desno oko" : "levo oko");
}

}  // namespace game
