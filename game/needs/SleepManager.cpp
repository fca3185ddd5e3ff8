#include "game/needs/SleepManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/base/Managers.h"
#include "game/base/PrefsManager.h"
#include "game/base/ArrangementView.h"
#include "game/base/RoomView.h"

namespace game {

void SleepManager::IncSleepValue() {
  if (DecValueCorutine) {
    stopRoutine(DecValueCorutine);
    DecValueCorutine = {};
  }
  if (!IncValueCorutine) IncValueCorutine = startRoutine(IncValue(), "IncValue");
}

void SleepManager::DecSleepValue() {
  if (RoomView* room = Managers::roomView()) room->DestroyZEf();
  showOnBar();
  SetPercentageText();
  if (IncValueCorutine) {
    stopRoutine(IncValueCorutine);
    IncValueCorutine = {};
  }
  if (!DecValueCorutine) DecValueCorutine = startRoutine(DecValue(), "DecValue");
}

void SleepManager::IncDecSleepValue() {
  SetPercentageText();
  const bool awake = petIsAwake();
  if (awake) {
    DecSleepValue();
  } else {
    engine::Log::debug("Spava");
    IncSleepValue();
  }
  PrefsManager::SetBool("isAwake", awake);
}

void SleepManager::onUpdate() {
  offerLightSwitch();
  showSleepinessOnCharacter();
}

void SleepManager::afterDecStep() {
  const RoomView* room = Managers::roomView();
  if (value <= 10 && petIsAwake() && room && !room->isInBedRoom())
    if (engine::Animator* a = anim()) a->Play("Iddle Sleep");
}

// A pet with 80 or more sleep cannot be put to bed, nor while an advert offer is open. A pet
// already asleep keeps the switch, or nothing but leaving the room could wake it.
void SleepManager::offerLightSwitch() {
  const ArrangementView* arrangement = Managers::arrangementView();
  if (!arrangement) return;
  const bool rested = value >= 80 && petIsAwake();
  const bool hide = rested || shown(arrangement->Speeduppanel) || shown(arrangement->ThanksForWatching);
  if (arrangement->prekidac) arrangement->prekidac->setActive(!hide);
  if (lampa) lampa->setEnabled(!hide);
}

// "Spavaj" holds its value at exactly 20, and below 20 in the bedroom or the WC.
void SleepManager::showSleepinessOnCharacter() {
  engine::Animator* a = anim();
  const RoomView* room = Managers::roomView();
  if (!a || !room) return;
  if (!shown(room->BedRoom) && !shown(room->WC) && value < 20 && !levelUpShown()) {
    a->SetFloat("Spavaj", 1);
    return;
  }
  if (value > 20) a->SetFloat("Spavaj", 0);
}

}  // namespace game
