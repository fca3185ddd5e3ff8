/*
 * Opens the supermarket on a press and, at each update, keeps the fridge's collider on only while
 * the shop is hidden.
 */
#include "game/feeding/ClickOnFridge.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "game/base/Managers.h"
#include "game/rooms/CareGuards.h"
#include "game/rooms/RoomManager.h"

namespace game {

void ClickOnFridge::onCreate() { collider_ = gameObject().getComponent<engine::Collider>(); }

void ClickOnFridge::onUpdate() {
  const RoomManager* room = Managers::Room();
  const bool shopShown = room && care::shown(room->Supermarket);
  // Equal values mean the collider is out of step: enabled with the shop shown, or disabled with
  // it hidden. setEnabled therefore runs only on a change.
  if (collider_ && collider_->enabled() == shopShown) collider_->setEnabled(!shopShown);
}

void ClickOnFridge::onPointerDown(const engine::PointerEvent&) {
  if (care::paused() || care::quitPanelShown() || care::arrangementOn() || care::levelUpShown()) return;
  RoomManager* room = Managers::Room();
  if (!room) return;
  room->goToSupermarket();
  if (_audioSrc && Play) {
    _audioSrc->setClip(Play);
    _audioSrc->setVolume(1);
    _audioSrc->play();
  }
}

}  // namespace game
