/*
 * Turns a press on the belly into a poke or a cuddle and raises the play need while the finger
 * drags. The hold time grows with each drag event and once more on release, and the guards then
 * decide whether anything is played. A new press resets only the once-per-hold flag, so the hold
 * time carries over until a release past the threshold clears it.
 */
#include "game/character/Play.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/character/PetGuards.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/needs/PlayManager.h"
#include "game/rooms/HouseView.h"

namespace game {
namespace {

constexpr const char* kCuddling = "Cuddle Iddle";

bool petIn(const char* state) {
  const PlayerManager* player = Managers::Player();
  return player && player->anim && player->anim->currentStateName(0) == state;
}

}  // namespace

bool Play::ignoredOnRelease() {
  return PetGuards::listening() || PetGuards::asleep() || PetGuards::bedRoomShown() || PetGuards::levelUpShown() ||
         PetGuards::onToilet() || PetGuards::quitShown();
}

// The kitchen keeps a cuddle from starting but does not stop a release from being handled.
bool Play::ignoredWhileStroking() { return ignoredOnRelease() || PetGuards::kitchenShown(); }

void Play::onPointerDown(const engine::PointerEvent&) { cuddleStarted_ = false; }

void Play::onPointerDrag(const engine::PointerEvent&) {
  startRoutine(MazenjeAdd(), "MazenjeAdd");
  provera = false;
  vreme += time().deltaTime();
  if (ignoredWhileStroking()) return;
  if (vreme > kHold && !cuddleStarted_ && !petIn(kCuddling)) {
    cuddleStarted_ = true;
    startRoutine(poziv(), "poziv");
  }
}

void Play::onPointerUp(const engine::PointerEvent&) {
  vreme += time().deltaTime();
  if (ignoredOnRelease()) return;
  // A tap returns with vreme kept: two taps of 0.25 s make 0.5, so the second release already
  // counts as a hold.
  if (vreme <= kHold) return HouseView::playOnPet("Stomach Touch");
  provera = false;
  HouseView::playOnPet(petIn(kCuddling) ? "Cuddle End" : "1_Idle");
  vreme = 0;
}

engine::Routine Play::poziv() {
  HouseView::playOnPet("Cuddle");
  co_await engine::wait::seconds(1);
  provera = true;
}

engine::Routine Play::MazenjeAdd() {
  if (PlayerManager* player = Managers::Player(); player && player->play) player->play->IncPlayValue();
  co_await engine::wait::seconds(0.1f);
}

}  // namespace game
