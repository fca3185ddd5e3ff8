/*
 * Covers brushing from the mug that loads the teeth scene to the sounds of its buttons. The brush
 * follows the finger and drives the animators for itself and the pet; the mouth answers the
 * brush's collider on its own, with froth and a scrubbing sound. No call passes between the two,
 * only trigger contacts.
 */
#include "game/hygiene/Teeth.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "game/base/SceneIds.h"
#include "game/rooms/CareGuards.h"

namespace game {

void solja::onPointerDown(const engine::PointerEvent&) {
  if (care::onToilet() || care::levelUpShown()) return;
  if (care::arrangementOn() || care::quitPanelShown()) return;
  world().loadScene(scenes::kTeethSceneIndex);
}

Dragzubi* Dragzubi::drag = nullptr;

void Dragzubi::onCreate() {
  _startPosition = transform().position();
  drag = this;
}

void Dragzubi::onDestroy() {
  // Clears the pointer only if it is still this brush, so an older brush destroyed late does not
  // wipe out a newer one.
  if (drag == this) drag = nullptr;
}

void Dragzubi::onPointerDown(const engine::PointerEvent& e) {
  if (skala) skala->Play("pocetak");
  if (karakter) karakter->Play("brush start");
  stopRoutine(_retrunToStart);
  if (const engine::Camera* camera = engine::Camera::main(world())) anchor_.grip(*camera, transform().position(), e.position);
}

void Dragzubi::onPointerDrag(const engine::PointerEvent& e) {
  // The offset taken at the grip is added back, so the brush does not jump to centre itself under
  // the finger.
  if (const engine::Camera* camera = engine::Camera::main(world()))
    transform().setPosition(anchor_.under(*camera, e.position) + anchor_._offset);
}

void Dragzubi::onPointerUp(const engine::PointerEvent&) {
  if (karakter) karakter->SetTrigger("tokraj");
  if (skala) skala->Play("vrati");
  _retrunToStart = startRoutine(MoveFromTo(transform(), transform().position(), _startPosition, retrunSpeed, kShortGlide));
}

void Enterzubi::onTriggerEnter(engine::Collider&) {
  if (pasta) pasta->Play("start");
  // The froth restarts on each entry, but a scrub already playing is left to run on.
  if (scrub && !scrub->isPlaying()) scrub->play();
}

void Enterzubi::onTriggerExit(engine::Collider&) {
  if (scrub) scrub->stop();
  if (!pasta) return;
  // If the froth has reached "start iddle" it plays its ending; if the brush leaves earlier, it
  // goes straight to "iddle pasta".
  pasta->Play(pasta->currentStateName() == "start iddle" ? "end" : "iddle pasta");
}

void UISoundPlayer::onCreate() { _GlobalSoundSource = gameObject().getComponent<engine::AudioSource>(); }

void UISoundPlayer::PlayConfirmationSound() { play(ConfirmationSound); }

void UISoundPlayer::PlayCoinSound() { play(CoinSound); }

void UISoundPlayer::play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!_GlobalSoundSource) return;
  // Both sounds share one source, so the clip must be set before playing, and a new sound takes
  // the place of the last.
  _GlobalSoundSource->setClip(clip);
  _GlobalSoundSource->setVolume(0.5f);
  _GlobalSoundSource->play();
}

}  // namespace game
