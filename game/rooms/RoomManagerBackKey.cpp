// The back key, the quit panel and the mini-game panel's exit. The plugin shows its own exit
// advert or, having none, calls back so the game opens its quit panel; the house is paused
// (OpenPause) while that panel is open.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/base/ArrangementView.h"
#include "game/base/MiniGamesPanel.h"
#include "game/base/WardrobeView.h"
#include "game/data/InventoryManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"
#include "game/rooms/Settingspan.h"

namespace game {
namespace {

constexpr const char* kOpenMiniKey = "OpenMini";

void show(engine::GameObject* object) { HouseView::setShown(object, true); }
void hide(engine::GameObject* object) { HouseView::setShown(object, false); }

// Everything the player has is on disk before the panel shows, and again when it goes.
void saveEverything() {
  engine::Prefs::active().save();
  if (InventoryManager* inventory = Managers::Inventory()) inventory->Save();
}

void arrangementMode(bool on) {
  if (Managers::arrangementView()) Managers::object()->sendMessage("ArrangementMode", on ? 1 : 0);
}

}  // namespace

void RoomManager::ButtonFunctions() {
  const engine::Input& input = world().system<engine::Input>();
  const bool inShop = shown(Supermarket);
  if (input.back().down && closeTopPanel()) return;
  if (input.back().down && !MiniGamesPanel::OpenMiniPanel && !inShop && !HouseView::levelUpShown()) {
    Ads::DisplayExitAd();
  } else if (inShop && input.back().held) {
    // Held, not pressed: a routine starts every frame the key stays down, all ending in the kitchen.
    startRoutine(WaithSupermarket(0.2f), "WaithSupermarket");
  }
}

// One panel at a time: the back key closes the one on top as its own close button would,
// rather than stacking the quit panel on it.
bool RoomManager::closeTopPanel() {
  if (shown(QuitPanel)) {
    NoQuit();
  } else if (settingsPanel && shown(settingsPanel->SetPopUp)) {
    settingsPanel->QuitSettings();
  } else if (Gift && shown(Giftpanel)) {
    Gift->sendMessage("NoPress");
  } else {
    return false;
  }
  return true;
}

engine::Routine RoomManager::WaithSupermarket(float time) {
  co_await engine::wait::seconds(time);
  MiniGamesPanel::OpenMiniPanel = false;
  goToKitchen();
}

void RoomManager::EDQuit(int i) {
  if (i == 0) return NoQuit();
  // Leaving arrangement mode puts the room back as it was; done first, so the pause then
  // hides it again rather than the mode's exit undoing the pause under the panel.
  if (arrangementOn()) arrangementMode(false);
  OpenPause = true;
  for (engine::GameObject* object :
       {Play, ArrangeIcon, WarderobeIcon, Open, Guitar, MicObject, Volume, TrakaIcon, TegoviIcon})
    hide(object);
  setKonzola(false);
  // An open gift offer closes as a whole, giving back the present's touch area and the pet's sounds.
  if (Gift && shown(Giftpanel)) Gift->sendMessage("Dismiss");
  for (engine::GameObject* object : {WarderobeCanvas, CoinsIcon, Giftpanel}) hide(object);
  placeCharacter(PausePosition);
  saveEverything();
  show(QuitPanel);
  for (engine::GameObject* object : {BedRoomArrangementCanvas, KitchenArrangementCanvas, livingRoomArrangementCanvas,
                                     WCArrangementCanvas, HudIkoniceDole})
    hide(object);
  voice(false);
  hideArrangementPanels();
}

void RoomManager::NoQuit() {
  voice(true);
  setKonzola(true);
  OpenPause = false;
  show(HudIkoniceDole);
  if (arrangementOn()) arrangementMode(false);
  if (wardrobeOn()) {
    if (Managers::wardrobeView()) Managers::object()->sendMessage("WardrobeMode", 1);
    placeCharacter(PresvlacenjePostion);
    scaleCharacter(PresvlacenjeScale);
    for (engine::GameObject* object : {Play, Guitar, WarderobeIcon, Open, HudIkoniceDole, ArrangeIcon}) hide(object);
    show(WarderobeCanvas);
  }
  restoreRoomAfterPause();
  if (awake()) {
    if (!wardrobeOn()) show(ArrangeIcon);
  } else {
    hide(ArrangeIcon);
  }
  show(Volume);
  show(CoinsIcon);
  saveEverything();
  hide(QuitPanel);
  if (shown(livingRoom)) show(MicObject);
  runDeferredRoom();
}

// The pause moved the pet out of sight; rotations were left as they were.
void RoomManager::restoreRoomAfterPause() {
  const bool isAwake = awake();
  if (onToilet()) {
    placeCharacter(CharacterWCPostionToilet);
    scaleCharacter(CharacterWCScaleToilet);
    hide(WarderobeIcon);
    hide(Open);
  } else if (shown(livingRoom) && isAwake) {
    placeCharacter(CharacterLivingRoomPostion);
    scaleCharacter(CharacterLivingRoomScale);
    for (engine::GameObject* object : {Play, Guitar, WarderobeIcon, Open}) show(object);
  } else if (shown(Kitchen) && isAwake) {
    placeCharacter(CharacterKitchenPostion);
    scaleCharacter(CharacterKithchenScale);
    for (engine::GameObject* object : {Play, Guitar, WarderobeIcon, Open}) hide(object);
  } else if (shown(WC) && isAwake) {
    hide(Play);
    placeCharacter(CharacterWCPostion);
    scaleCharacter(CharacterWCScale);
    for (engine::GameObject* object : {Guitar, WarderobeIcon, Open}) hide(object);
  } else if (shown(BedRoom)) {
    hide(Play);
    placeCharacter(CharacterBedRoomPostion);
    scaleCharacter(CharacterBedRoomScale);
    for (engine::GameObject* object : {Guitar, WarderobeIcon, Open}) hide(object);
    playOnPet(isAwake ? "1_Idle" : "Sleep");
  } else if (shown(Gym) && isAwake) {
    hide(Play);
    placeCharacter(GymRPosition);
    for (engine::GameObject* object : {Guitar, WarderobeIcon, Open}) hide(object);
    show(TrakaIcon);
    show(TegoviIcon);
  }
}

void RoomManager::Quit() {
  setKonzola(true);
  show(HudIkoniceDole);
  voice(false);
  saveEverything();
  engine::Application::quit();
}

void RoomManager::Exit() {
  showGiftWhenVideoReady();
  voice(true);
  playOnPet("1_Idle");
  placeCharacter(CharacterLivingRoomPostion);
  scaleCharacter(CharacterLivingRoomScale);
  hide(MiniGamePanel);
  setKonzola(true);
  show(HudCanvas);
  MiniGamesPanel::OpenMini = 0;
  engine::Prefs::active().setInt(kOpenMiniKey, 0);
  engine::Prefs::active().save();
  // The two seconds count from the latest close.
  stopRoutine("WaithFalse");
  startRoutine(WaithFalse(2), "WaithFalse");
}

// Until then the back key still counts as pressed inside the mini-game panel.
engine::Routine RoomManager::WaithFalse(float time) {
  co_await engine::wait::seconds(time);
  MiniGamesPanel::OpenMiniPanel = false;
}

void RoomManager::KonzolaGasi() { setKonzola(false); }

void RoomManager::KonzolaPali() { setKonzola(true); }

}  // namespace game
