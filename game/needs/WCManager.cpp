#include "game/needs/WCManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/base/Managers.h"
#include "game/base/RoomView.h"

namespace game {

void WCManager::IncWCValue(float val) {
  incValue = val;
  startIncUnlessRunning();
  SetPercentageText();
  if (!decValueRoutineIsRunning) DecWCValue();
}

void WCManager::DecWCValue() {
  showOnBar();
  SetPercentageText();
  startDecUnlessRunning();
}

void WCManager::onUpdate() { showNeedOnCharacter("Wc", 20); }

void WCManager::onIncEnd() {
  if (numberTwo) leaveToilet();
  offerWcIdle();
}

void WCManager::onDecEnd() {
  showNeedOnCharacter("Wc", 20);
  offerWcIdle();
}

void WCManager::leaveToilet() {
  numberTwo = false;
  if (engine::Animator* a = anim()) a->Play("Get out wc");
  RoomView* room = Managers::roomView();
  if (!room) return;
  if (room->GlobalAudioSource && room->toiletFlush) {
    // The room manager holds its clips by plain pointer; the source only borrows this one.
    room->GlobalAudioSource->playOneShot(std::shared_ptr<engine::AudioClip>(std::shared_ptr<engine::AudioClip>(), room->toiletFlush));
  }
  room->goToWC();
  if (room->Wcznak) room->Wcznak->setActive(false);
}

// A needy pet waits by the toilet, unless it is asleep, already there or busy levelling up.
void WCManager::offerWcIdle() {
  const RoomView* room = Managers::roomView();
  if (value > 15 || !petIsAwake() || !room || room->isInBedRoom() || shown(room->WC) || levelUpShown()) return;
  if (engine::Animator* a = anim()) a->Play("Iddle WC");
}

}  // namespace game
