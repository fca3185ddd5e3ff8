// The arrangement manager's focus handling and the sleep speed-up offer.

#include "engine/physics2d/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/LevelManager.h"
#include "game/needs/SleepManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/PetMixer.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr float kThanksDelay = 2.5f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kRested = 100;

void show(engine::GameObject* object) { HouseView::setShown(object, true); }
void hide(engine::GameObject* object) { HouseView::setShown(object, false); }
// With no player manager the pet counts as awake, so the sleep offer stays hidden.
bool petAwake() {
  const PlayerManager* player = Managers::Player();
  return !player || player->isAwake;
}

}  // namespace

void ArrangementManager::onFocus(bool focused) {
  if (focused)
    regainFocus();
  else
    loseFocus();
}

void ArrangementManager::regainFocus() {
  RoomManager* room = Managers::Room();
  if (room) room->speaktalk = false;
  HouseView::setShown(Speedup, Ads::IHaveWW && !petAwake());
  if (HouseView::levelUpShown()) PetMixer::setVoice(false);
  // An open settings panel is only closed; the room's Exit or the banner come into play on a
  // return without it, and neither does while the supermarket is shown.
  if (HouseView::shown(SettingsPanel)) {
    hide(SettingsPanel);
  } else if (room && !HouseView::shown(room->Supermarket)) {
    if (HouseView::shown(room->MiniGamePanel))
      room->Exit();
    else
      Ads::DisplayBanner("UP");
  }
  // loseFocus has already closed the mode, so this normally returns. The rest serves a mode that
  // came on since, as when the wait in IconClick ends in between: the pet is parked and the room's
  // controls are hidden again.
  if (!isActiveArrangment) return;
  if (room && room->Character) room->Character->transform().setPosition(room->PausePosition);
  hideLivingRoomControls();
  if (consolegame) consolegame->setEnabled(false);
  hide(room ? room->GoToGymIcon : nullptr);
  HouseView::playOnPet("Settings");
  hide(room ? room->Gift : nullptr);
}

void ArrangementManager::loseFocus() {
  RoomManager* room = Managers::Room();
  if (room) room->speaktalk = false;
  for (engine::GameObject* panel : {Beloafter, ThanksForWatching, Speeduppanel}) hide(panel);
  // Runs even when the mode is off, which also puts the slots back to their selections and saves
  // them.
  ArrangementMode(false);
  if (petAwake()) HouseView::playOnPet("Settings");
  if (room) {
    hide(room->Giftpanel);
    // An open quit panel stays in charge while the app is away.
    if (!HouseView::shown(room->QuitPanel)) room->NoQuit();
    // Has to follow ArrangementMode(false), whose living room case may have shown the gift again.
    hide(room->Gift);
  }
  WardrobeMenager* wardrobe = Managers::Wardrobe();
  if (wardrobe && wardrobe->isActiveWarderobe) wardrobe->WardrobeMode(false);
}

void ArrangementManager::SpeedUp() {
  PetMixer::setVoice(false);
  show(Speeduppanel);
  hide(Speedup);
  play(Panel);
  hide(enterArrangementButton);
  hide(prekidac);
}

void ArrangementManager::SpeedUpexit() {
  PetMixer::setVoice(true);
  for (engine::GameObject* object : {EnterWardrobeMode, enterArrangementButton, Open, Guitar, MiniGames, Speeduppanel})
    hide(object);
  show(prekidac);
  HouseView::setShown(Speedup, Ads::IHaveWW);
}

void ArrangementManager::ShowVideospeed() {
  hide(enterArrangementButton);
  hide(prekidac);
  // The voice is muted for the break and again in Collect; ClickCollect turns it back on.
  PetMixer::setVoice(false);
  hide(Speeduppanel);
  hide(Speedup);
  Ads::DisplayVideo("Sleep");
}

// The pet stays asleep: the lamp wakes it, which stays possible at a full meter.
void ArrangementManager::Collect() {
  // The thanks panel follows 2.5 seconds later, while the meter below is filled at once.
  startRoutine(izbaciPanel(), "izbaciPanel");
  PetMixer::setVoice(false);
  PlayerManager* player = Managers::Player();
  if (!player || !player->sleep) return;
  // Set before the next two calls: they take no value and show what the meter holds.
  player->sleep->value = kRested;
  player->sleep->SetPercentageText();
  player->sleep->showOnBar();
}

engine::Routine ArrangementManager::izbaciPanel() {
  co_await engine::wait::seconds(kThanksDelay);
  show(ThanksForWatching);
  play(Panel);
}

void ArrangementManager::ClickCollect() {
  show(enterArrangementButton);
  show(prekidac);
  hide(ThanksForWatching);
  PetMixer::setVoice(true);
  startRoutine(Belo(), "Belo");
}

// Covers the screen for 0.2 seconds after the collect button; loseFocus hides the cover as well,
// should focus go during the flash.
engine::Routine ArrangementManager::Belo() {
  show(Beloafter);
  co_await engine::wait::seconds(kFlashSeconds);
  hide(Beloafter);
}

}  // namespace game
