/*
 * Answers a press with the "Rep" reaction unless PetGuards reports the pet busy or away.
 */
#include "game/character/Rep.h"

#include "game/character/PetGuards.h"
#include "game/rooms/HouseView.h"

namespace game {

void Rep::onPointerDown(const engine::PointerEvent&) {
  if (!PetGuards::busyOrAway()) HouseView::playOnPet("Rep");
}

}  // namespace game
