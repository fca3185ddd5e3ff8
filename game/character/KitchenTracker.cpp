/*
 * Decides from the visible rooms and the pet's current animation state whether a tracker may act.
 */
#include "game/character/KitchenTracker.h"

#include "engine/animation/Animator.h"
#include "game/character/PetGuards.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/needs/EatManager.h"

namespace game {

bool KitchenTracker::gateOpen(KitchenGate gate) {
  if (!PetGuards::kitchenShown() || PetGuards::levelUpShown()) return false;
  if (gate.otherRoomsHidden && (PetGuards::wcShown() || PetGuards::livingRoomShown() || PetGuards::bedRoomShown()))
    return false;
  const PlayerManager* player = Managers::Player();
  if (!player || !player->anim) return false;
  const std::string& state = player->anim->currentStateName(0);
  // The loop state counts only for trackers whose gate asks for it.
  return state == "Eat First" || state == "NoEat" || (gate.inLoop && state == "EatFirstLoop");
}

bool KitchenTracker::hungry() {
  const PlayerManager* player = Managers::Player();
  // 94 is hungry and 95 is full; without a player or an eat meter the pet counts as full.
  return player && player->eat && player->eat->value < kFull;
}

}  // namespace game
