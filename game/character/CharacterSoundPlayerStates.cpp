// The sound player's operations that are not plain sounds: the hush, the food prompt, the
// repeat counters, listening and the effects.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/character/CharacterSoundPlayer.h"
#include "game/character/PetGuards.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/ArrangementView.h"
#include "game/needs/WCManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr float kHushNeed = 20;
constexpr float kFoodPromptSeconds = 1;

}  // namespace

// The animator beside it is the pet's own, in every scene the pet appears in.
engine::Animator* CharacterSoundPlayer::petAnimator() const {
  if (auto* own = gameObject().getComponent<engine::Animator>()) return own;
  const PlayerManager* player = Managers::Player();
  return player ? player->anim : nullptr;
}

void CharacterSoundPlayer::UTULIMUZIKU() {
  const RoomManager* room = Managers::Room();
  const PlayerManager* player = Managers::Player();
  const bool wcShown = room && HouseView::shown(room->WC);
  const bool needsToilet = !(player && player->wc && player->wc->value > kHushNeed);
  play(Empty, !wcShown && !needsToilet ? 0.f : 0.7f);
}

bool CharacterSoundPlayer::petFreeForFood() const {
  const RoomManager* room = Managers::Room();
  return !HouseView::arrangementModeOn() && !PetGuards::asleep() && !HouseView::levelUpShown() &&
         !PetGuards::onToilet() && !(room && (HouseView::shown(room->QuitPanel) || HouseView::shown(room->Giftpanel)));
}

void CharacterSoundPlayer::foodenter() {
  const engine::Animator* anim = petAnimator();
  if (anim && anim->currentStateName(0) == kHungryState && petFreeForFood()) HouseView::setShown(food, true);
  startRoutine(ugasi(), "ugasi");
}

engine::Routine CharacterSoundPlayer::ugasi() {
  co_await engine::wait::seconds(kFoodPromptSeconds);
  HouseView::setShown(food, false);
}

// At-least, so a counter left high by the other pattern still sends the pet back at once
// instead of climbing past the mark and repeating for ever.
void CharacterSoundPlayer::countRepeat(int32_t times) {
  engine::Animator* anim = petAnimator();
  Brojac += 1;
  if (Brojac >= times) {
    if (anim) anim->SetTrigger(kReturnTrigger);
    Brojac = 0;
  }
  if (anim) anim->SetInteger(kRepeatParameter, Brojac);
}

void CharacterSoundPlayer::BrojacZaDve() { countRepeat(3); }
void CharacterSoundPlayer::BrojacZaTri() { countRepeat(4); }

void CharacterSoundPlayer::Stomakdve() {
  Stomak = Stomak + 1 > 1 ? 0 : Stomak + 1;
  if (engine::Animator* anim = petAnimator()) anim->SetInteger(kRepeatParameter, Stomak);
}

void CharacterSoundPlayer::setButtonsLocked(bool locked) {
  RoomManager* room = Managers::Room();
  if (!room) return;
  room->speaktalk = locked;
  const ArrangementView* arrangement = Managers::arrangementView();
  for (engine::Button* button : {room->Prekidac, arrangement ? arrangement->EnterArrang : nullptr})
    if (button) button->setInteractable(!locked);
  if (locked) {
    for (engine::Button* button : {room->PlayButton, room->SleepButton, room->WcButton, room->EatButton})
      if (button) button->setInteractable(false);
  } else {
    // Worked out again rather than all unlocked: a toilet visit keeps the pet where it is.
    room->refreshRoomButtons();
  }
}

void CharacterSoundPlayer::onLateUpdate() {
  if (!PetGuards::listening()) return;
  const engine::Animator* anim = petAnimator();
  if (!anim) return;
  const std::string& state = anim->currentStateName(0);
  if (state != "Listen" && state != "Speak" && state != "Speak End") Neslusaprica();
}

void CharacterSoundPlayer::Slusaprica() { setButtonsLocked(true); }
void CharacterSoundPlayer::Neslusaprica() { setButtonsLocked(false); }

void CharacterSoundPlayer::TurnOf() {
  HouseView::setShown(EfekatVatra, false);
  HouseView::setShown(EfekatZvezdice, false);
}

}  // namespace game
