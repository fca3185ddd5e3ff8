/*
 * Switches the bedroom between lit and dark and keeps the pet's sleep in step. A player's press
 * passes pressIgnored(), then Toggle(), then adjusts the sleep meter; a direct Toggle() skips both
 * the guard and that adjustment. Toggle() picks goToSleep() or wakeUp() from the light's enabled
 * state, and both end in showLampState() for the visuals that follow the lamp. The player's
 * isAwake flag carries the result to LightsManager.
 */
#include "game/rooms/LightToggle.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/ArrangementView.h"
#include "game/needs/SleepManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr float kAmbientIntensity = 1.15f;
// The sleeping effect begins this long after the light goes off.
constexpr float kSleepEffectDelay = 5;

void playOn(engine::Animator* animator, const char* state) {
  if (animator) animator->Play(state);
}

SleepManager* sleepMeter() {
  PlayerManager* player = Managers::Player();
  return player ? player->sleep : nullptr;
}

void setAwake(bool awake) {
  if (PlayerManager* player = Managers::Player()) player->isAwake = awake;
}

engine::GameObject* speedUpButton() {
  const ArrangementView* arrangement = Managers::arrangementView();
  return arrangement ? arrangement->Speedup : nullptr;
}

}  // namespace

// Both start at 1.15, so the ambient intensity is the same awake or asleep until one of them is
// changed.
float LightToggle::ambientIntensityON = kAmbientIntensity;
float LightToggle::ambientIntensityOFF = kAmbientIntensity;

void LightToggle::resetStatics() {
  ambientIntensityON = kAmbientIntensity;
  ambientIntensityOFF = kAmbientIntensity;
}

void LightToggle::onCreate() {
  lightToToggle = gameObject().getComponent<engine::Light>();
  _toogleSound = gameObject().getComponent<engine::AudioSource>();
}

void LightToggle::onStart() {
  const PlayerManager* player = Managers::Player();
  // The lamp takes its state from the pet when the scene starts: a sleeping pet, or no player
  // manager, means the light is off.
  if (lightToToggle) lightToToggle->setEnabled(player && player->isAwake);
  engine::RenderSettings::setAmbientIntensity(ambientIntensityON);
  _anim = player ? player->anim : nullptr;
}

void LightToggle::onPointerDown(const engine::PointerEvent&) { Press(); }

void LightToggle::Press() {
  if (pressIgnored()) return;
  Toggle();
  if (SleepManager* sleep = sleepMeter()) sleep->IncDecSleepValue();
}

bool LightToggle::pressIgnored() const {
  const RoomManager* room = Managers::Room();
  const ArrangementView* arrangement = Managers::arrangementView();
  // These guards cover the player's press only; Toggle() itself works even while the house is
  // paused or the pet is talking.
  if (room && (room->OpenPause || room->speaktalk)) return true;
  if (HouseView::arrangementModeOn() || HouseView::levelUpShown()) return true;
  return arrangement && (HouseView::shown(arrangement->Speeduppanel) || HouseView::shown(arrangement->ThanksForWatching));
}

void LightToggle::Toggle() {
  if (_toogleSound) _toogleSound->play();
  // Read before either branch changes the light, because the loop below still needs the old state.
  // A lit lamp gives wasOn true: goToSleep() runs and the extra lights are disabled. Without a
  // light component wasOn is false, so wakeUp() runs.
  const bool wasOn = lightToToggle && lightToToggle->enabled();
  if (wasOn)
    goToSleep();
  else
    wakeUp();
  for (engine::Light* light : moreLights)
    if (light) light->setEnabled(!wasOn);
}

void LightToggle::goToSleep() {
  RoomManager* room = Managers::Room();
  // The delay is handed to the room manager, and wakeUp() calls Cancel() and DestroyZEf() on that
  // same manager.
  if (room) room->Waith(kSleepEffectDelay);
  engine::Log::debug("enabled");
  if (lightToToggle) lightToToggle->setEnabled(false);
  // Must change together with the light: onStart() restores the lamp from this flag and
  // LightsManager reads it on every update.
  setAwake(false);
  if (SleepManager* sleep = sleepMeter()) sleep->IncSleepValue();
  if (_audioSrc && Play) _audioSrc->playOneShot(Play, 1.0f);
  playOn(_anim, "Sleep Start");
  HouseView::setShown(blackscreen, true);
  // Ads::IHaveWW is read at this moment only, so a video that becomes ready later does not bring
  // the button up from here.
  HouseView::setShown(speedUpButton(), Ads::IHaveWW);
  showLampState(false);
}

void LightToggle::wakeUp() {
  engine::Log::debug("dis");
  if (RoomManager* room = Managers::Room()) {
    room->DestroyZEf();
    room->Cancel();
  }
  if (lightToToggle) lightToToggle->setEnabled(true);
  setAwake(true);
  if (SleepManager* sleep = sleepMeter()) sleep->DecSleepValue();
  playOn(_anim, "Sleep Wake");
  HouseView::setShown(blackscreen, false);
  HouseView::setShown(speedUpButton(), false);
  showLampState(true);
}

// The glow, the stars, the lamp's own animation and the arrangement icon follow the light.
void LightToggle::showLampState(bool on) {
  HouseView::setShown(lighteffect, on);
  // The stars run opposite to the glow, emitting only while the lamp is off.
  if (stars) stars->setEmitting(!on);
  playOn(lamp, on ? "on" : "off");
  const RoomManager* room = Managers::Room();
  HouseView::setShown(room ? room->ArrangeIcon : nullptr, on);
}

}  // namespace game
