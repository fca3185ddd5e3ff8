/*
 * Alternates two reactions on successive taps; prva holds whose turn it is, and a tap while busy
 * leaves it unchanged.
 */
#include "game/character/FootTouch.h"

#include "game/character/PetGuards.h"
#include "game/rooms/HouseView.h"

namespace game {

void FootTouch::onEnable() { prva = druga = false; }

void FootTouch::onPointerDown(const engine::PointerEvent&) {
  if (PetGuards::busyOrAway()) return;
  HouseView::playOnPet(prva ? kick_ : tickle_);
  prva = !prva;
  if (!prva) druga = false;
}

}  // namespace game
