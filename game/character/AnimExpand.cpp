#include "game/character/AnimExpand.h"

#include "engine/animation/Animator.h"
#include "game/base/Managers.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {

void AnimExpand::onClick() {
  HouseView::playOnPet("Settings");
  if (animator) animator->Play("Anim click");
  open_ = true;
}

// The pop-up's close has already sent the pet back to its idle; the panel pose is for a pet
// the pop-up still holds, or it would stand frozen in it.
void AnimExpand::onSecondClick() {
  fold();
  if (HouseView::shown(popUp)) HouseView::playOnPet("Settings");
  if (RoomManager* room = Managers::Room()) room->KonzolaPali();
}

void AnimExpand::onUpdate() {
  if (open_ && !HouseView::shown(popUp)) fold();
}

void AnimExpand::fold() {
  if (animator) animator->Play("pocetno");
  open_ = false;
}

}  // namespace game
