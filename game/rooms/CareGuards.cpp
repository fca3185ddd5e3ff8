/*
 * Looks up the house's managers afresh on each call and reduces their state to simple answers for
 * the care actions. A missing manager reads as false, or as null from petAnimator(), so callers
 * need no null checks of their own before asking. petState() and playOnPet() both reach the pet
 * through petAnimator(), while showTouchAreas() is the one helper that changes the room's objects.
 */
#include "game/rooms/CareGuards.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/ArrangementView.h"
#include "game/data/LevelManager.h"
#include "game/needs/WCManager.h"
#include "game/rooms/RoomManager.h"

namespace game::care {

bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Reflects the OpenPause flag alone, which Gift sets when its offer opens and clears when the
// player answers. The quit panel has its own question, quitPanelShown().
bool paused() {
  const RoomManager* room = Managers::Room();
  return room && room->OpenPause;
}

bool quitPanelShown() {
  const RoomManager* room = Managers::Room();
  return room && shown(room->QuitPanel);
}

bool levelUpShown() {
  const LevelManager* level = Managers::Level();
  return level && shown(level->levelUpCanvas);
}

bool arrangementOn() {
  const ArrangementView* arrangement = Managers::arrangementView();
  return arrangement && arrangement->isActiveArrangment;
}

bool petAwake() {
  const PlayerManager* player = Managers::Player();
  return player && player->isAwake;
}

bool onToilet() {
  const PlayerManager* player = Managers::Player();
  return player && player->wc && player->wc->numberTwo;
}

bool talking() {
  const RoomManager* room = Managers::Room();
  return room && room->speaktalk;
}

engine::Animator* petAnimator() {
  const PlayerManager* player = Managers::Player();
  return player ? player->anim : nullptr;
}

const char* petState() {
  const engine::Animator* anim = petAnimator();
  return anim ? anim->currentStateName(0).c_str() : "";
}

void playOnPet(const char* state) {
  if (engine::Animator* anim = petAnimator()) anim->Play(state);
}

// The recipe is a bare name: "splash" would load sound/splash.json under the asset root.
std::shared_ptr<engine::AudioClip> sound(std::string_view recipe) {
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (std::string(recipe) + ".json"));
}

void showTouchAreas(bool shown) {
  RoomManager* room = Managers::Room();
  if (!room) return;
  // A room may lack some of these areas; null entries are skipped and the others still switch.
  for (engine::GameObject* area : {room->playCollider, room->eatCollider, room->headCollider, room->footCollider,
                                   room->handColliderRight, room->RepCollider})
    if (area) area->setActive(shown);
}

}  // namespace game::care
