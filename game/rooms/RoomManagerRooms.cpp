// The seven room operations of the room manager. Each runs within one frame; where one
// object is switched twice the later step decides, so the order of the steps matters.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/InventoryManager.h"
#include "game/needs/WCManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr float kToiletRise = 60;
// At this WC value the pet both could shower and needs the toilet; the toilet wins.
constexpr float kToiletNeed = 30;

void show(engine::GameObject* object) { HouseView::setShown(object, true); }
void hide(engine::GameObject* object) { HouseView::setShown(object, false); }

}  // namespace

void RoomManager::goToLivingRoom() {
  if (deferUnderQuitPanel(Rooms::LivingRoom)) return;
  show(Shadows);
  hideArrangementPanels();
  banner();
  voice(true);
  LoadName();
  DestroySapunica();
  show(minigamehud);
  wakeUpStep();
  hide(PresvlacenjeRoom);
  show(HudIkoniceDole);
  show(MicObject);
  idleChoice();
  hide(Tegovi1);
  hide(Tegovi2);
  clearSleepEffects();
  for (engine::GameObject* object : {TrakaIcon, TegoviIcon, SleepPotion}) hide(object);
  show(GoToGymIcon);
  if (!paused()) {
    roomSound();
    if (!onToilet()) {
      for (engine::GameObject* object : {Play, Guitar, WarderobeIcon, Open}) show(object);
      hide(ArrangeIcon);
      hide(ShowerEffect);
      touchAreas(true, false);
      show(HUD);
      const bool isAwake = awake();
      for (engine::GameObject* object : {Play, Guitar, ArrangeIcon, WarderobeIcon, Open, GoToGymIcon})
        HouseView::setShown(object, isAwake);
      if (isAwake) {
        placeCharacter(CharacterLivingRoomPostion);
        scaleCharacter(CharacterLivingRoomScale);
      } else {
        placeCharacter(PausePosition);
      }
      turnCharacter(CharacterLivingRoomRotation);
      hide(PresvlacenjeRoom);
      showRoomGroup(livingRoom);
      highlight(playHighLight);
      currentArrangementCanvas = livingRoomArrangementCanvas;
      record(Rooms::LivingRoom);
      roomButtonsExcept(PlayButton);
    }
  }
  setKonzola(true);
  interstitial();
}

void RoomManager::goToKitchen() {
  if (deferUnderQuitPanel(Rooms::Kitchen)) return;
  hide(Shadows);
  hideArrangementPanels();
  banner();
  voice(true);
  DestroySapunica();
  wakeUpStep();
  hide(PresvlacenjeRoom);
  show(HudIkoniceDole);
  hide(MicObject);
  idleChoice();
  for (engine::GameObject* object : {Tegovi1, Tegovi2, SleepPotion}) hide(object);
  clearSleepEffects();
  for (engine::GameObject* object : {GoToGymIcon, TrakaIcon, TegoviIcon, minigamehud}) hide(object);
  // The pose follows even when the house is paused or the pet sits on the toilet.
  if (awake()) {
    show(ArrangeIcon);
    pose(CharacterKitchenPostion, CharacterKithchenScale, CharacterKitchenRotation);
  } else {
    hide(ArrangeIcon);
    placeCharacter(PausePosition);
  }
  if (!paused()) {
    roomSound();
    if (!onToilet()) {
      for (engine::GameObject* object : {Play, Guitar, WarderobeIcon, Open}) hide(object);
      touchAreas(true, true);
      show(HUD);
      showRoomGroup(Kitchen);
      highlight(eatHighLight);
      currentArrangementCanvas = KitchenArrangementCanvas;
      // Back from the shop: what was bought is in the inventory, the cart goes.
      if (lastLoadedRoom == Rooms::Supermarket)
        if (Managers::FoodShelf()) Managers::object()->sendMessage("DestroyFoodFromCart");
      if (InventoryManager* inventory = Managers::Inventory()) {
        inventory->HideFoodContainers();
        inventory->DeleteItems();
        inventory->InstantiateItem();
      }
      hide(ShowerEffect);
      record(Rooms::Kitchen);
      roomButtonsExcept(EatButton);
    }
  }
  interstitial();
}

void RoomManager::goToWC() {
  if (deferUnderQuitPanel(Rooms::WC)) return;
  hide(Shadows);
  hideArrangementPanels();
  banner();
  voice(true);
  startRoutine(check(), "check");
  if (arrangementOn()) playOnPet("Settings");
  wakeUpStep();
  hide(PresvlacenjeRoom);
  show(HudIkoniceDole);
  hide(MicObject);
  idleChoice();
  for (engine::GameObject* object : {Tegovi1, Tegovi2, SleepPotion}) hide(object);
  clearSleepEffects();
  for (engine::GameObject* object : {GoToGymIcon, TrakaIcon, TegoviIcon, minigamehud}) hide(object);
  if (!paused()) {
    if (!onToilet()) {
      hideArrangementPanels();
      hide(Play);
      for (engine::GameObject* object : {Guitar, WarderobeIcon, ArrangeIcon, Open}) hide(object);
      roomSound();
    }
    touchAreas(true, false);
    show(HUD);
    const PlayerManager* player = Managers::Player();
    const float wcValue = player && player->wc ? player->wc->value : 100;
    const bool isAwake = awake();
    if (wcValue >= kToiletNeed && isAwake) {
      // It stands in the WC and can shower.
      setCurtain(ZavesaOtvorena);
      show(ArrangeIcon);
      if (vrata) vrata->setEnabled(true);
      show(Shower);
      pose(CharacterWCPostion, CharacterWCScale, CharacterWCRotation);
      roomButtonsExcept(WcButton);
    }
    if (wcValue <= kToiletNeed && isAwake) {
      goToToilet();
    } else if (!isAwake) {
      hide(ArrangeIcon);
      placeCharacter(PausePosition);
    }
    showRoomGroup(WC);
    highlight(wcHighLight);
    currentArrangementCanvas = WCArrangementCanvas;
    record(Rooms::WC);
    clearSleepEffects();
  }
  interstitial();
}

// The long visit: the WC meter rises by 60, then flushes and brings the pet back here.
void RoomManager::goToToilet() {
  hide(Shower);
  setCurtain(ZavesaZatvorena);
  if (vrata) vrata->setEnabled(false);
  hide(ArrangeIcon);
  WCManager* wc = Managers::Player() ? Managers::Player()->wc : nullptr;
  if (wc) {
    wc->numberTwo = true;
    wc->IncWCValue(kToiletRise);
  }
  if (GlobalAudioSource && MaleUrinating) GlobalAudioSource->playOneShot(MaleUrinating, 0.5f);
  placeCharacter(CharacterWCPostionToilet);
  show(Wcznak);
  playOnPet("WCGO");
  hide(Shadows);
  scaleCharacter(CharacterWCScaleToilet);
  turnCharacter(CharacterWCRotationToilet);
  setRoomButtons(false);
}

void RoomManager::goToBedRoom() {
  if (deferUnderQuitPanel(Rooms::BedRoom)) return;
  const bool alreadyShown = shown(BedRoom);
  hide(Shadows);
  banner();
  voice(true);
  if (Prekidac) Prekidac->setInteractable(true);
  DestroySapunica();
  hide(minigamehud);
  // Opening the bedroom again (the start's second opening, a regained focus) leaves a
  // sleeping pet asleep; the lamp there would otherwise wake it.
  if (!alreadyShown) wakeUpStep();
  hide(PresvlacenjeRoom);
  show(HudIkoniceDole);
  for (engine::GameObject* object : {MicObject, Tegovi1, Tegovi2, SleepPotion}) hide(object);
  clearSleepEffects();
  for (engine::GameObject* object : {GoToGymIcon, TrakaIcon, TegoviIcon}) hide(object);
  pose(CharacterBedRoomPostion, CharacterBedRoomScale, CharacterBedRoomRotation);
  if (!paused() && !alreadyShown) {
    clearSleepEffects();
    roomSound();
    hide(WarderobeIcon);
    hide(Open);
    if (!onToilet()) {
      hide(Play);
      hide(Guitar);
      if (awake()) {
        if (arrangementOn()) {
          placeCharacter(PausePosition);
          hide(ArrangeIcon);
        } else {
          show(Character);
          show(ArrangeIcon);
        }
        idleChoice();
        clearSleepEffects();
      } else {
        if (arrangementOn()) {
          hide(Character);
          clearSleepEffects();
        } else {
          show(Character);
          Waith(1);
        }
        playOnPet("Sleep");
        hide(ArrangeIcon);
      }
      show(HUD);
      touchAreas(false, false);
      show(headCollider);
      showRoomGroup(BedRoom);
      highlight(sleepHighLight);
      currentArrangementCanvas = BedRoomArrangementCanvas;
      record(Rooms::BedRoom);
      hide(ShowerEffect);
      roomButtonsExcept(SleepButton);
    }
  }
  interstitial();
}

// No advert, no mixer, no shadows and no wake-up here.
void RoomManager::goToGym() {
  if (deferUnderQuitPanel(Rooms::GymRoom)) return;
  show(HudIkoniceDole);
  hide(MicObject);
  hide(GoToGymIcon);
  clearSleepEffects();
  hide(WarderobeIcon);
  hide(Open);
  show(TrakaIcon);
  show(TegoviIcon);
  hide(ArrangeIcon);
  if (paused()) return;
  if (GlobalAudioSource && NexTRoom) GlobalAudioSource->playOneShot(NexTRoom);
  if (onToilet()) return;
  for (engine::GameObject* object : {ArrangeIcon, Play, Guitar, WarderobeIcon, Open}) hide(object);
  if (!awake() || arrangementOn()) {
    hide(Character);
  } else if (allNeedsEmpty()) {
    playOnPet("Empty Iddle");
  } else {
    show(Character);
    playOnPet("1_Idle");
  }
  touchAreas(true, false);
  show(HUD);
  placeCharacter(GymRPosition);
  turnCharacter(GymRotation);
  showRoomGroup(Gym);
  highlight(nullptr);
  show(GymLight);
  currentArrangementCanvas = GymArrangmentCanvas;
  hide(ShowerEffect);
  record(Rooms::GymRoom);
  roomButtonsExcept(nullptr);
  hide(ArrangeIcon);
}

// Opened from the kitchen's fridge and shown over it: the kitchen and the gym stay as they are.
void RoomManager::goToSupermarket() {
  if (deferUnderQuitPanel(Rooms::Supermarket)) return;
  voice(false);
  for (engine::GameObject* object : {Tegovi1, minigamehud, Tegovi2, GoToGymIcon, TrakaIcon, TegoviIcon, SleepPotion})
    hide(object);
  placeCharacter(CharacterSuperMarketPosition);
  hide(HUD);
  hide(livingRoom);
  playOnPet("Settings");
  hide(WC);
  hide(BedRoom);
  show(Supermarket);
  record(Rooms::Supermarket);
}

void RoomManager::gotoPresvlacenje() {
  if (deferUnderQuitPanel(Rooms::Presvlacenje)) return;
  hide(Shadows);
  voice(true);
  for (engine::GameObject* object : {MicObject, minigamehud, GoToGymIcon}) hide(object);
  clearSleepEffects();
  for (engine::GameObject* object : {WarderobeIcon, Open, ArrangeIcon}) hide(object);
  touchAreas(false, false);
  pose(PresvlacenjePostion, PresvlacenjeScale, PresvlacenjeRotation);
  showRoomGroup(nullptr);
  show(PresvlacenjeRoom);
  highlight(nullptr);
  show(GymLight);
  hide(ShowerEffect);
  isInBedRoom_ = false;
  SaveLastRoom();
  hide(ArrangeIcon);
}

}  // namespace game
