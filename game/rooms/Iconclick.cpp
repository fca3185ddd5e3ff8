/*
 * Plays a press state on the icon and, through pressWith(), starts a routine that returns it to
 * "pocetno" after 0.2 seconds. Klik() skips that return outside the living room; Klik1() and
 * Klik2() never check the room.
 */
#include "game/rooms/Iconclick.h"

#include "engine/animation/Animator.h"
#include "game/rooms/HouseView.h"

namespace game {
namespace {

constexpr float kPressSeconds = 0.2f;

}  // namespace

void Iconclick::Klik() {
  if (!HouseView::livingRoomShown()) {
    if (anima) anima->Play("kliknuto");
    return;
  }
  pressWith("klik");
}

void Iconclick::Klik1() { pressWith("klik 1"); }

void Iconclick::Klik2() { pressWith("klik"); }

void Iconclick::pressWith(const char* state) {
  if (anima) anima->Play(state);
  startRoutine(Wait2(), "Wait2");
}

engine::Routine Iconclick::Wait2() {
  co_await engine::wait::seconds(kPressSeconds);
  if (anima) anima->Play("pocetno");
}

}  // namespace game
