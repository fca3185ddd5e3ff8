/*
 * Answers a tap on the hand in two steps: the squirm at once, and the scratch overlay after a
 * delay. Rooms where the hand does not react are filtered out first. The delayed step checks the
 * room for itself, because the tap's own check is out of date by then.
 */
#include "game/character/HandTouch.h"

#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/character/PetGuards.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/rooms/HouseView.h"

namespace game {
namespace {

constexpr engine::Vec2 kScratchAt{-170, -280};

bool allNeedsEmpty(const PlayerManager& player) {
  // A missing meter counts as not empty, and a single need above zero is enough to return false.
  for (const NeedMeter* meter : std::initializer_list<const NeedMeter*>{player.play, player.eat, player.wc, player.sleep})
    if (!meter || meter->value != 0) return false;
  return true;
}

}  // namespace

void HandTouch::onEnable() { prva = druga = false; }

bool HandTouch::ignored() {
  return PetGuards::asleep() || PetGuards::bedRoomShown() || PetGuards::kitchenShown() || PetGuards::wcShown() ||
         PetGuards::gymShown() || PetGuards::wardrobeOn();
}

void HandTouch::onPointerDown(const engine::PointerEvent&) {
  if (ignored()) return;
  PlayerManager* player = Managers::Player();
  // Set on every accepted tap, so the 1.5 of an exhausted pet drops back to 0 once it has been
  // cared for.
  if (player && player->anim) player->anim->SetFloat("udariuglavu", allNeedsEmpty(*player) ? 1.5f : 0.f);
  startRoutine(GrebeStart(kScratchDelay), "GrebeStart");
  HouseView::playOnPet("Head Touch2");
  engine::Log::info("test");
}

engine::Routine HandTouch::GrebeStart(float time) {
  co_await engine::wait::seconds(time);
  // Two seconds are enough to leave the living room, and the overlay must not appear elsewhere.
  if (PetGuards::livingRoomShown() && Grebe) {
    Grebe->setActive(true);
    if (auto* rect = Grebe->getComponent<engine::RectTransform>()) rect->setAnchoredPosition(kScratchAt);
  } else {
    engine::Log::info("grebanjeneradi");
  }
}

}  // namespace game
