/*
 * Gathers the null checks that the lamp, gift and icon code would otherwise repeat. Managers are
 * looked up on each call, so the answers follow the current scene.
 */
#include "game/rooms/HouseView.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/ArrangementView.h"
#include "game/data/LevelManager.h"
#include "game/rooms/RoomManager.h"

namespace game {

// Switches only the object's own flag. Under a hidden parent, shown() still answers false after
// setShown(object, true).
void HouseView::setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

// Does nothing while the player manager or its animator is missing.
void HouseView::playOnPet(const char* state) {
  const PlayerManager* player = Managers::Player();
  if (player && player->anim) player->anim->Play(state);
}

bool HouseView::shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

bool HouseView::levelUpShown() {
  const LevelManager* level = Managers::Level();
  return level && shown(level->levelUpCanvas);
}

bool HouseView::arrangementModeOn() {
  const ArrangementView* arrangement = Managers::arrangementView();
  return arrangement && arrangement->isActiveArrangment;
}

bool HouseView::livingRoomShown() {
  const RoomManager* room = Managers::Room();
  return room && shown(room->livingRoom);
}

}  // namespace game
