// Small services of the room manager: the talk-back hand-off, the after-shower sparkle, soap
// bubbles, the sleeping effect, the shower curtain, the browsing sound, the pet's name and
// the way to the makeup scene.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldRenderer.h"
#include "game/base/Managers.h"
#include "game/base/SceneIds.h"
#include "game/core/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/PetName.h"
#include "game/rooms/RoomManager.h"
#include "game/rooms/SleepingZ.h"

namespace game {
namespace {

// Seconds between two "Z"s.
constexpr float kSlipPeriod = 0.7f;
constexpr const char* kSoapBubbleTag = "sope-sphere";

// Compares the names of the states on the animator's first layer, so they must match the animator
// exactly, "Iddle" included.
bool inBathStates(const engine::Animator& anim) {
  const std::string& state = anim.currentStateName(0);
  return state == "Bathing Iddle" || state == "Bathing end" || state == "Shake";
}

}  // namespace

void RoomManager::Listen() { startRoutine(slusaj(), "slusaj"); }

engine::Routine RoomManager::slusaj() {
  co_await engine::wait::seconds(0.1f);
  playOnPet("Listen");
}

void RoomManager::Speak() { playOnPet("Speak"); }

void RoomManager::EndSpeak() {
  if (_anim) _anim->SetTrigger("PricaEnd");
}

// Switches the sparkle off, then looks at the pet a second later and switches it on again only if
// the pet is in one of the bath states by then. goToWC starts this on each visit that is not
// deferred.
engine::Routine RoomManager::check() {
  if (After) After->setEmitting(false);
  co_await engine::wait::seconds(1);
  if (After && _anim && inBathStates(*_anim)) After->setEmitting(true);
}

void RoomManager::Partikal(bool) {
  if (After) After->setEmitting(true);
}

// The bubbles stay in the scene, invisible and untouchable.
void RoomManager::DestroySapunica() {
  // They keep their tag, so a later call finds the same bubbles again and merely disables them
  // once more.
  for (engine::GameObject* bubble : world().findAllWithTag(kSoapBubbleTag)) {
    for (engine::WorldRenderer* renderer : bubble->getComponents<engine::WorldRenderer>()) renderer->setEnabled(false);
    if (auto* collider = bubble->getComponent<engine::BoxCollider>()) collider->setEnabled(false);
  }
}

void RoomManager::Waith(float time) { startRoutine(WaithRoutine(time), "Waith"); }

engine::Routine RoomManager::WaithRoutine(float time) {
  co_await engine::wait::seconds(time);
  StartZ();
}

// Begins the "Z"s only for a sleeping pet in a shown bedroom whose sleep meter is below 100: at 99
// they start, at 100 the repeating call is cancelled instead. A missing player or meter counts as
// not asleep.
void RoomManager::StartZ() {
  const PlayerManager* player = Managers::Player();
  const bool asleepInBed = player && !player->isAwake && shown(BedRoom) && player->sleep && player->sleep->value < 100;
  if (!asleepInBed) return cancelInvoke();
  Slip();
  // The call above gives the first "Z" at once, the next follow at about 0.7 and 1.4 seconds. Slip
  // does not test for sleep again, so the series goes on until cancelInvoke is called.
  invokeRepeating("Slip", kSlipPeriod, kSlipPeriod);
}

// One "Z" drifts up from the sleeping pet each time.
void RoomManager::Slip() {
  if (Character) SleepingZ::spawn(world(), *Character);
  startRoutine(SlipRoutine(), "Slip");
}

engine::Routine RoomManager::SlipRoutine() { co_await engine::wait::seconds(1); }

// Removes the "Z"s already in the scene but does not stop new ones; that takes Cancel.
void RoomManager::DestroyZEf() {
  for (engine::GameObject* effect : world().findAllWithTag(SleepingZ::kTag)) world().destroy(*effect);
}

void RoomManager::Cancel() { cancelInvoke(); }

void RoomManager::ZatvorenaZavesa() { setCurtain(ZavesaZatvorena); }

void RoomManager::BuZavesa() { setCurtain(ZavesaOtvorena); }

void RoomManager::NextItem_func() {
  if (!GlobalAudioSource) return;
  // Sets the source's own clip and volume, unlike the one-shot sounds of the rooms, so both stay
  // on GlobalAudioSource until something sets them again.
  GlobalAudioSource->setClip(NextItem);
  GlobalAudioSource->setVolume(0.3f);
  GlobalAudioSource->play();
}

void RoomManager::LoadName() { PetName::load(*this); }

void RoomManager::SaveName() { PetName::save(*this); }

// The scene is chosen by its index, so kMakeupSceneIndex must agree with the order of the scenes.
void RoomManager::gotosminka() { world().loadScene(scenes::kMakeupSceneIndex); }

}  // namespace game
