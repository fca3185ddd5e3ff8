#include "game/character/HeadTouch.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/character/PetGuards.h"
#include "game/rooms/HouseView.h"

namespace game {

void HeadTouch::onEnable() { prva = druga = false; }

void HeadTouch::onUpdate() { vreme += time().deltaTime(); }

void HeadTouch::onPointerUp(const engine::PointerEvent&) { vreme = 0; }

// The gap is measured at the press: clearing the row while the finger is still down would
// wipe a slow first pat and ask for four.
void HeadTouch::onPointerDown(const engine::PointerEvent&) {
  if (PetGuards::listening()) return engine::Log::info("slusa_Prica");
  if (vreme > limit) prva = druga = false;
  if (PetGuards::levelUpShown() || PetGuards::quitShown()) return;
  if (PetGuards::bedRoomShown()) return HouseView::playOnPet(PetGuards::asleep() ? "HeadTouchsleep" : "HeadTouch");
  if (!PetGuards::asleep() && !PetGuards::onToilet()) nextInRow();
}

void HeadTouch::nextInRow() {
  if (!prva && !druga) {
    HouseView::playOnPet("HeadTouch");
    prva = true;
  } else if (prva && !druga) {
    HouseView::playOnPet("Head Touch2");
    druga = true;
  } else {
    // The kitchen has no room to fall over in; the row starts again all the same.
    if (prva && !PetGuards::kitchenShown()) HouseView::playOnPet("Fall");
    prva = druga = false;
  }
}

}  // namespace game
