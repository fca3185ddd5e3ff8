/*
 * Moves the soap with the finger and turns its contacts into foam and sound. A press readies the
 * bubbles' boxes, so that dragging over them can fire the trigger that shows their foam, while
 * contact with the pet's body switches the hum. Release silences it, glides the bar back to the
 * position noted at creation and restores its drawing order.
 */
#include "game/hygiene/Soap.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/CareGuards.h"
#include "game/hygiene/SoapBubbles.h"

namespace game {
namespace {

constexpr const char* kBody = "SoundColl";

void show(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// Raised by UnistyTrigger when soap reaches a bubble not yet counted, and reset by the shower's
// foam check or by a shake. The shower pays only when it is above 3.
int32_t Soap::KOlkoBalonceta = 0;

void Soap::onCreate() {
  _startPosition = transform().position();
  _soapSound = gameObject().getComponent<engine::AudioSource>();
  picture_ = gameObject().getComponent<engine::SpriteRenderer>();
  if (picture_) restOrder_ = picture_->sortingOrder();
  show(soapCollider, false);
  show(SoapZvuk, false);
}

void Soap::onPointerDown(const engine::PointerEvent& e) {
  show(soapCollider, true);
  show(SoapZvuk, true);
  care::playOnPet("Bathingiddle");
  // A shake or a DestroySoap volume leaves boxes switched off; without this the soap would pass
  // over those bubbles unnoticed.
  for (engine::GameObject* bubble : bubbles::all(world())) bubbles::setTouchable(*bubble, true);
  if (picture_) picture_->setSortingOrder(kHeldOrder);
  stopRoutine(_retrunToStart);
  if (const engine::Camera* camera = engine::Camera::main(world())) anchor_.grip(*camera, transform().position(), e.position);
}

// The soap sits under the finger, wherever on the bar it was taken.
void Soap::onPointerDrag(const engine::PointerEvent& e) {
  show(SoapZvuk, true);
  care::showTouchAreas(false);
  care::playOnPet("Bathingiddle");
  // The guards hold back only the movement; the sound object, the touch areas and the animation
  // have already been dealt with.
  if (care::paused() || !care::petAwake() || care::onToilet() || care::levelUpShown()) return;
  if (const engine::Camera* camera = engine::Camera::main(world())) transform().setPosition(anchor_.under(*camera, e.position));
}

void Soap::onPointerUp(const engine::PointerEvent&) {
  show(SoapZvuk, false);
  // Silenced at once, since the bar may be let go while still inside the body, before its exit
  // trigger comes.
  setSoapSound(false);
  _retrunToStart = startRoutine(MoveFromTo(transform(), transform().position(), _startPosition, retrunSpeed, kSoapGlide));
  if (picture_) picture_->setSortingOrder(restOrder_);
}

void Soap::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.name() == kBody) {
    care::playOnPet("Bathingiddle");
    setSoapSound(true);
  }
  if (object.compareTag(care::kBubbleTag)) {
    object.setActive(true);
    bubbles::setTouchable(object, true);
    bubbles::showFoam(object, true);
  }
}

void Soap::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().name() != kBody) return;
  care::playOnPet("Bathingiddle");
  setSoapSound(false);
}

void Soap::setSoapSound(bool on) {
  // Acts only on a change, so touching the body again while the hum plays does not restart it.
  if (!_soapSound || _soapSound->isPlaying() == on) return;
  if (on)
    _soapSound->play();
  else
    _soapSound->stop();
}

}  // namespace game
