/*
 * Lets one bubble react to soap and water and to the release that shakes the foam off. Soap raises
 * the shared lather count and restores the foam's look; a falling drop feeds the WC meter and
 * hides this bubble's foam shortly after. A release clears every bubble, not just this one, once
 * the shake has had time to play.
 */
#include "game/hygiene/UnistyTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/rooms/CareGuards.h"
#include "game/hygiene/Soap.h"
#include "game/hygiene/SoapBubbles.h"
#include "game/hygiene/WaterDrop.h"
#include "game/needs/WCManager.h"

namespace game {
namespace {

constexpr const char* kDropTag = "Unistivac";
constexpr const char* kSoapTag = "sapun";

}  // namespace

void UnistyTrigger::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.compareTag(kDropTag)) {
    if (!WaterDrop::falling(object)) return;  // a drop rinses one bubble
    WaterDrop::end(object);
    if (PlayerManager* player = Managers::Player(); player && player->wc) player->wc->IncWCValue(kRinseWc);
    startRoutine(Destroy(), "Destroy");
  } else if (object.compareTag(kSoapTag)) {
    // Brojac sets OnObject just after the first touch, so rubbing the same bubble again adds
    // nothing to the count.
    if (!OnObject) ++Soap::KOlkoBalonceta;
    // Fresh foam stands full size again after a shake.
    if (Soap1) Soap1->Play("iddle");
    if (Soap11) Soap11->setActive(true);
    startRoutine(Brojac(), "Brojac");
  }
}

engine::Routine UnistyTrigger::Destroy() {
  co_await engine::wait::seconds(0.2f);
  // Hides only the picture; the box stays on, so soap can lather the bubble again.
  bubbles::showFoam(gameObject(), false);
}

engine::Routine UnistyTrigger::Brojac() {
  co_await engine::wait::seconds(0.01f);
  OnObject = true;
}

void UnistyTrigger::onPointerUp(const engine::PointerEvent&) { startRoutine(Proveri(), "Proveri"); }

engine::Routine UnistyTrigger::Proveri() {
  if (!care::levelUpShown()) {
    care::playOnPet("Shakesoap");
    if (Soap1) Soap1->Play("smanji");
  }
  // The foam stays up for 0.6 s while it shrinks. During a level-up the animations are skipped,
  // but the clearing still follows.
  co_await engine::wait::seconds(0.6f);
  DestroyNaUdarac();
  care::showTouchAreas(true);
}

void UnistyTrigger::DestroyNaUdarac() {
  // Foam shaken off earns nothing: with the count at 0, the shower's payout needs four fresh
  // bubbles again.
  Soap::KOlkoBalonceta = 0;
  for (engine::GameObject* bubble : bubbles::all(world())) {
    bubbles::showFoam(*bubble, false);
    bubbles::setTouchable(*bubble, false);
  }
  if (Soap11) Soap11->setActive(false);
}

}  // namespace game
