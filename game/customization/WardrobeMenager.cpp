/*
 * Runs the wardrobe mode. Entering hides some room icons, starts the opening animation and, after
 * a short wait, swaps the ordinary controls for the wardrobe's. Leaving first has the tagged slots
 * show and store their selection, then swaps the controls back. Eyes take a separate path: they
 * cycle through the database's list and write straight to the two eye materials, so Startup has to
 * fetch that list before they can change.
 */
#include "game/customization/WardrobeMenager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/InstantiateItems.h"
#include "game/data/DatabaseManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr float kWardrobeOpenSeconds = 0.2f;

void show(engine::GameObject* object) { HouseView::setShown(object, true); }
void hide(engine::GameObject* object) { HouseView::setShown(object, false); }

}  // namespace

void WardrobeMenager::Startup() {
  if (const DatabaseManager* database = Managers::Database()) _eyesList = &database->eyesList();
  // One before the first index, so the first CicleEyes lands on item 0.
  _eyesCNT = -1;
  status_ = ManagerStatus::Started;
}

void WardrobeMenager::EnterWardrobe() { startRoutine(Waith1(kWardrobeOpenSeconds), "Waith1"); }

engine::Routine WardrobeMenager::Waith1(float Time) {
  if (RoomManager* room = Managers::Room())
    for (engine::GameObject* object : {room->GoToGymIcon, room->Guitar, room->Play, room->HudIkoniceDole}) hide(object);
  if (WarderobeAnim) WarderobeAnim->Play("warderobe");
  // The routine is suspended here while the animation plays; the controls change only when it
  // resumes.
  co_await engine::wait::seconds(Time);
  WardrobeMode(true);
}

void WardrobeMenager::WardrobeMode(bool isActive) {
  RoomManager* room = Managers::Room();
  // The bedroom has no wardrobe to show: entering there would refuse every touch and leave
  // no way out until the app lost focus.
  if (isActive && room && HouseView::shown(room->BedRoom)) return;
  // Set after the bedroom test, so a refused entry leaves this flag and the panels below
  // untouched.
  isActiveWarderobe = isActive;
  HouseView::setShown(room ? room->GoToGymIcon : nullptr, !isActive);
  _eyesCNTMax = _eyesList ? static_cast<int32_t>(_eyesList->size()) : 0;
  if (!isActive) {
    hide(ArrangementPanel);
    showSelectionAndStore();
    const ArrangementManager* arrangement = Managers::Arrangement();
    if (arrangement && arrangement->Buyed == 1) HouseView::playOnPet("Wardrobe Iddle");
  }
  HouseView::setShown(WardrobeCanvas, isActive);
  HouseView::setShown(ExitWardrobeMode, isActive);
  for (engine::GameObject* object : {PlayerUI, EnterArrangementMode, EnterWardrobeMode, MiniGames, Guitar})
    HouseView::setShown(object, !isActive);
}

// Shared by leaving the mode and by VracajNormalno. Tagged objects that carry no InstantiateItems
// are skipped.
void WardrobeMenager::showSelectionAndStore() {
  for (engine::GameObject* object : world().findAllWithTag(InstantiateItems::kWardrobeTag)) {
    if (InstantiateItems* slot = object->getComponent<InstantiateItems>()) {
      slot->InstantiateSelectedItem();
      slot->SaveItemsUsed();
    }
  }
}

void WardrobeMenager::VracajNormalno() { showSelectionAndStore(); }

// With no eye items there is nothing to show; the index stays where it was.
void WardrobeMenager::CicleEyes() {
  const int32_t available = _eyesList ? static_cast<int32_t>(_eyesList->size()) : 0;
  if (available == 0) return;
  // With three items and _eyesCNTMax at 3 the index runs -1, 0, 1, 2 and back to 0.
  _eyesCNT = _eyesCNT < _eyesCNTMax - 1 ? _eyesCNT + 1 : 0;
  const std::string folder = "Textures/wardrobe/eyes/" + (*_eyesList)[_eyesCNT]->ID + "/";
  // The pet's left eye shows the picture drawn for the viewer's right, and the other way round.
  if (leftEye) leftEye->mainTexture = engine::Resources::loadTexture(folder + "right");
  if (rightEye) rightEye->mainTexture = engine::Resources::loadTexture(folder + "left");
}

}  // namespace game
