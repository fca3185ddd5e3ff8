/*
 * Runs the hand shower from press to release and the checks that follow. A press starts sound,
 * spray and the pet's bathing animation; dragging moves the head inside its box, sheds pooled
 * drops and raises the WC meter; release settles the payout and starts the glide home. Named
 * routines then count the foam left and decide when the pet's touch areas return. The lather count
 * in Soap is shared: bubbles raise it, and this code reads and resets it.
 */
#include "game/hygiene/ShowerController.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinManager.h"
#include "game/rooms/CareGuards.h"
#include "game/hygiene/Soap.h"
#include "game/hygiene/SoapBubbles.h"
#include "game/needs/WCManager.h"

namespace game {
namespace {

void setEmitting(engine::ParticleEmitter* emitter, bool on) {
  if (emitter) emitter->setEmitting(on);
}

// Null while there is no player manager or it has no WC meter, so callers test the result before
// use.
WCManager* wcMeter() { return Managers::Player() ? Managers::Player()->wc : nullptr; }

bool stateIs(std::string_view state) { return care::petState() == state; }

}  // namespace

void ShowerController::onCreate() {
  _startPosition = transform().position();
  _showerSound = gameObject().getComponent<engine::AudioSource>();
  setEmitting(After, false);
  setEmitting(emit, false);
  setBursts(false);
}

void ShowerController::onStart() {
  if (Unistivac.empty()) return;
  // The pool is filled once from the template; without a template it stays unfilled, and drop()
  // copes with getting no object.
  drops_.fill(kDrops, [this] { return engine::Resources::instantiate(world(), Unistivac); });
}

void ShowerController::showSoapArea(bool shown) {
  if (soap && soap->soapCollider) soap->soapCollider->setActive(shown);
}

void ShowerController::setBursts(bool on) {
  for (engine::ParticleEmitter* burst : {Bubble, Bubble1, Bubble2}) setEmitting(burst, on);
}

void ShowerController::onPointerDown(const engine::PointerEvent& e) {
  // These two run before the guard, so a press under a level-up or quit panel still shows the soap
  // area and hides the touch areas.
  showSoapArea(true);
  care::showTouchAreas(false);
  if (care::levelUpShown() || care::quitPanelShown()) return;
  // A timer left from the last release would bring the touch areas back in mid-shower, and a glide
  // still running would pull the head away from the finger.
  stopRoutine("Brojac");
  stopRoutine(_retrunToStart);
  if (_showerSound) _showerSound->play();
  if (emit) emit->gameObject().setActive(true);
  setEmitting(emit, true);
  setBursts(true);
  startRoutine(Bubbles(), "Bubbles");
  if (const engine::Camera* camera = engine::Camera::main(world())) anchor_.grip(*camera, transform().position(), e.position);
  drop(pressDropZ);
  // Poziv sets provera a second later; until a first press has done so, dragging does not replace
  // the opening "Bathing" animation with the idle one.
  if (care::petAwake()) startRoutine(Poziv(), "Poziv");
}

void ShowerController::onPointerDrag(const engine::PointerEvent& e) {
  care::showTouchAreas(false);
  if (care::paused() || care::levelUpShown() || care::quitPanelShown()) return;
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  // Adding the grip offset keeps the head where it was taken instead of centring it on the finger.
  // Only x and y are clamped, and std::clamp needs each minimum to be no greater than its maximum.
  const engine::Vec3 to = anchor_.under(*camera, e.position) + anchor_._offset;
  transform().setPosition({std::clamp(to.x, minX, maxX), std::clamp(to.y, minY, maxY), to.z});
  if (engine::Random::shared().range(0, 10) <= 2) drop(dragDropZ);
  if (stateIs("Bathing") && provera) care::playOnPet("Bathing Iddle");
  if (WCManager* wc = wcMeter()) wc->IncWCValue(kShowerWc);
}

void ShowerController::onPointerUp(const engine::PointerEvent&) {
  startRoutine(Brojac(), "Brojac");
  const WCManager* wc = wcMeter();
  // Pays from the fourth lathered bubble on, and only with the meter at 95 or less. The count must
  // be read here, before ProveriJosJednom resets it 1.5 s later.
  if (Soap::KOlkoBalonceta > 3 && wc && wc->value <= kPayoutUpTo && care::petAwake())
    if (CoinManager* coins = Managers::Coin()) coins->earn(kPayout, CoinRule::WashPayout);
  if (_showerSound) _showerSound->stop();
  setEmitting(emit, false);
  setBursts(false);
  // The glide starts from wherever the head was let go; its handle is kept so that the next press
  // can stop it.
  _retrunToStart =
      startRoutine(MoveFromTo(transform(), transform().position(), _startPosition, retrunSpeed, kShowerGlide));
  BrojacSapun = bubbles::foamy(world());
  startRoutine(ProveriJosJednom(), "ProveriJosJednom");
}

engine::Routine ShowerController::ProveriJosJednom() {
  // The wait gives late drops, and the 0.2 s a rinsed bubble keeps its foam, time to finish before
  // the foam is counted.
  co_await engine::wait::seconds(1.5f);
  BrojacSapun = bubbles::foamy(world());
  if (!care::petAwake() || care::levelUpShown()) co_return;
  if (BrojacSapun <= 0) {
    care::playOnPet("Bathing end");
    showSoapArea(false);
    care::showTouchAreas(true);
    provera = false;
    afterWhenBathing();
    startRoutine(Partikal1(), "Partikal1");
    Soap::KOlkoBalonceta = 0;
  } else {
    // With foam left the count restarts at 1, not 0, so three more fresh bubbles bring it to 4 and
    // can pay again.
    Soap::KOlkoBalonceta = 1;
    care::playOnPet("Iddleafter");
    // Check puts the sparkle out after 0.1 s; if it bows out for a pause, arranging or a level-up,
    // Partikal1 still does so after 1 s.
    setEmitting(After, !stateIs("Settings"));
    startRoutine(Check(), "Check");
    startRoutine(Partikal1(), "Partikal1");
    startRoutine(Check(), "Check");
  }
}

// The sparkle follows the bath: on while the pet still stands in its bath, off behind settings.
void ShowerController::afterWhenBathing() {
  if (stateIs("Settings"))
    setEmitting(After, false);
  else if (stateIs("Bathing Iddle") || stateIs("Bathing end") || stateIs("Shake"))
    setEmitting(After, true);
}

// Until the pet is clean, its touch areas stay out of the way of the soap and the shower.
engine::Routine ShowerController::Brojac() {
  care::showTouchAreas(false);
  co_await engine::wait::seconds(4);
  // Foam is counted after the wait, so a pet still foamy four seconds after release keeps its
  // touch areas hidden.
  if (bubbles::foamy(world()) > 0)
    care::showTouchAreas(false);
  else if (care::petAwake() && !stateIs("wc ulazi") && !care::levelUpShown())
    care::showTouchAreas(true);
}

engine::Routine ShowerController::Bubbles() {
  co_await engine::wait::seconds(1);
  setBursts(false);
}

engine::Routine ShowerController::Poziv() {
  care::playOnPet("Bathing");
  co_await engine::wait::seconds(1);
  provera = true;
}

engine::Routine ShowerController::Partikal1() {
  co_await engine::wait::seconds(1);
  setEmitting(After, false);
}

engine::Routine ShowerController::Check() {
  // Tested once, before the wait: a pause that begins during the 0.1 s does not keep the sparkle
  // on.
  if (care::paused() || care::arrangementOn() || care::levelUpShown()) co_return;
  co_await engine::wait::seconds(0.1f);
  setEmitting(After, false);
}

void ShowerController::Stvori() { drop(stvoriDropZ); }

void ShowerController::Ajde() { setEmitting(After, false); }

// Places a pooled drop at the head's x and y but at the caller's depth; when the pool has none to
// give, the drop is skipped.
void ShowerController::drop(float z) {
  engine::GameObject* water = drops_.take();
  if (!water) return;
  const engine::Vec3 at = transform().position();
  water->transform().setPosition({at.x, at.y, z});
}

}  // namespace game
