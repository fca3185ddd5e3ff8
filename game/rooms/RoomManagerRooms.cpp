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

// Asked of the WC meter in one visit: a pet arriving at 25 is due to reach 85.
constexpr float kToiletRise = 60;
// At this WC value the pet both could shower and needs the toilet; the toilet wins.
constexpr float kToiletNeed = 30;

void show(engine::GameObject* object) { HouseView::setShown(object, true); }
void hide(engine::GameObject* object) { HouseView::setShown(object, false); }

}  // namespace

// The shop is shown over the kitchen, so its operation takes only its pose and button from here.
const RoomManager::RoomLayout* RoomManager::findLayout(Rooms room) {
  using R = RoomManager;
  // Each row holds pointers to members, so the table is one constant while the objects and poses
  // are read from the manager at the time of the call. A nullptr marks what a room does not have:
  // the gym has no highlight, button or scale, the shop no highlight, arrangement canvas, scale or
  // rotation.
  static constexpr RoomLayout kLayouts[] = {
      {Rooms::LivingRoom, &R::goToLivingRoom, &R::livingRoom, &R::playHighLight, &R::livingRoomArrangementCanvas,
       &R::PlayButton, &R::CharacterLivingRoomPostion, &R::CharacterLivingRoomScale, &R::CharacterLivingRoomRotation},
      {Rooms::Kitchen, &R::goToKitchen, &R::Kitchen, &R::eatHighLight, &R::KitchenArrangementCanvas, &R::EatButton,
       &R::CharacterKitchenPostion, &R::CharacterKithchenScale, &R::CharacterKitchenRotation},
      {Rooms::WC, &R::goToWC, &R::WC, &R::wcHighLight, &R::WCArrangementCanvas, &R::WcButton, &R::CharacterWCPostion,
       &R::CharacterWCScale, &R::CharacterWCRotation},
      {Rooms::BedRoom, &R::goToBedRoom, &R::BedRoom, &R::sleepHighLight, &R::BedRoomArrangementCanvas,
       &R::SleepButton, &R::CharacterBedRoomPostion, &R::CharacterBedRoomScale, &R::CharacterBedRoomRotation},
      {Rooms::GymRoom, &R::goToGym, &R::Gym, nullptr, &R::GymArrangmentCanvas, nullptr, &R::GymRPosition, nullptr,
       &R::GymRotation},
      {Rooms::Supermarket, &R::goToSupermarket, &R::Supermarket, nullptr, nullptr, &R::EatButton,
       &R::CharacterSuperMarketPosition, nullptr, nullptr},
  };
  for (const RoomLayout& layout : kLayouts)
    if (layout.room == room) return &layout;
  // Rooms::Presvlacenje has no row and ends here, as does any number outside the enum.
  return nullptr;
}

// The room must have a row in kLayouts, because the result of findLayout is used unchecked;
// Rooms::Presvlacenje may not be passed.
void RoomManager::enterRoom(Rooms room, RoomButtons buttons) {
  const RoomLayout& layout = *findLayout(room);
  showRoomGroup(this->*layout.group);
  highlight(layout.highlight ? this->*layout.highlight : nullptr);
  // A room without a canvas clears the pointer, so the canvas of the room before does not stay
  // current.
  currentArrangementCanvas = layout.arrangementCanvas ? this->*layout.arrangementCanvas : nullptr;
  record(room);
  // With RoomButtons::Leave the caller has already set the buttons, and setting them here would
  // undo its choice.
  if (buttons == RoomButtons::Set) roomButtonsExcept(buttonOf(room));
}

// The position is set for every room, but scale and rotation stay as they were where the row has
// none: in the gym the pet keeps its last scale, in the shop both. The room needs a row here too.
void RoomManager::takeRoomPose(Rooms room) {
  const RoomLayout& layout = *findLayout(room);
  placeCharacter(this->*layout.position);
  if (layout.scale) scaleCharacter(this->*layout.scale);
  if (layout.rotation) turnCharacter(this->*layout.rotation);
}

// Null for the gym and for a room without a row. The kitchen and the shop share EatButton.
engine::Button* RoomManager::buttonOf(Rooms room) const {
  const RoomLayout* layout = findLayout(room);
  return layout && layout->button ? this->*layout->button : nullptr;
}

// The wardrobe and any unknown number open the living room.
void RoomManager::openRoom(Rooms room) {
  const RoomLayout* layout = findLayout(room);
  (this->*(layout ? layout->open : &RoomManager::goToLivingRoom))();
}

// The steps up to the pause test run on each visit that is not deferred. The room itself changes
// only when the house is not paused and the pet is not on the toilet, so otherwise the old room
// group stays up under the refreshed HUD.
void RoomManager::goToLivingRoom() {
  if (deferUnderQuitPanel(Rooms::LivingRoom)) return;
  show(Shadows);
  hideArrangementPanels();
  banner();
  voice(true);
  LoadName();
  DestroySapunica();
  show(minigamehud);
  // Comes before the awake() tests further down, so they see whatever this step changes.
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
      // This loop has the last word on the icons switched above. Awake, ArrangeIcon comes back
      // although it was just hidden; asleep, Play, Guitar and the others go again, and so does
      // GoToGymIcon.
      for (engine::GameObject* object : {Play, Guitar, ArrangeIcon, WarderobeIcon, Open, GoToGymIcon})
        HouseView::setShown(object, isAwake);
      if (isAwake) {
        placeCharacter(CharacterLivingRoomPostion);
        scaleCharacter(CharacterLivingRoomScale);
      } else {
        // A sleeping pet is kept out of sight at the pause position; its scale is left alone.
        placeCharacter(PausePosition);
      }
      turnCharacter(CharacterLivingRoomRotation);
      hide(PresvlacenjeRoom);
      enterRoom(Rooms::LivingRoom);
    }
  }
  // Outside both tests, so the console's touch area is on even when the room change was skipped.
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
    // enterRoom below does not touch the pose, so it has to be taken here.
    takeRoomPose(Rooms::Kitchen);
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
      // Read before enterRoom, which records the kitchen as the new room; after that the visit to
      // the shop could no longer be told.
      const bool backFromTheShop = lastLoadedRoom == Rooms::Supermarket;
      hide(ShowerEffect);
      enterRoom(Rooms::Kitchen);
      // What was bought is in the inventory, the cart goes.
      if (backFromTheShop)
        if (Managers::FoodShelf()) Managers::object()->sendMessage("DestroyFoodFromCart");
      if (InventoryManager* inventory = Managers::Inventory()) {
        // DeleteItems has to come before InstantiateItem, or it would act on the items just put
        // out.
        inventory->HideFoodContainers();
        inventory->DeleteItems();
        inventory->InstantiateItem();
      }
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
    // A pet already on the toilet keeps its icons as they are and no room sound plays, but the
    // steps after this block still run.
    if (!onToilet()) {
      hideArrangementPanels();
      hide(Play);
      for (engine::GameObject* object : {Guitar, WarderobeIcon, ArrangeIcon, Open}) hide(object);
      roomSound();
    }
    touchAreas(true, false);
    show(HUD);
    const PlayerManager* player = Managers::Player();
    // Without a player or a WC meter the value counts as 100, so an awake pet stands by the shower
    // and is not sent to the toilet.
    const float wcValue = player && player->wc ? player->wc->value : 100;
    const bool isAwake = awake();
    if (wcValue >= kToiletNeed && isAwake) {
      // It stands in the WC and can shower.
      setCurtain(ZavesaOtvorena);
      show(ArrangeIcon);
      if (vrata) vrata->setEnabled(true);
      show(Shower);
      takeRoomPose(Rooms::WC);
      roomButtonsExcept(WcButton);
    }
    // Not an else of the test above, so at exactly 30 both run and goToToilet overrides the open
    // curtain, the shower, the pose and the buttons. At 45 only the first branch runs, at 12 only
    // this one.
    if (wcValue <= kToiletNeed && isAwake) {
      goToToilet();
    } else if (!isAwake) {
      hide(ArrangeIcon);
      placeCharacter(PausePosition);
    }
    // The room buttons went with the pet's place above: free by the shower, all locked on the
    // toilet, as they were while it sleeps.
    enterRoom(Rooms::WC, RoomButtons::Leave);
    clearSleepEffects();
  }
  interstitial();
}

// The long visit: the WC meter rises by 60, then flushes and brings the pet back here.
void RoomManager::goToToilet() {
  // The steps undo what the shower branch of goToWC may have set a moment before in the same
  // frame: shower, curtain, door, arrange icon, pose and buttons. Each must therefore be set here
  // outright, not assumed.
  hide(Shower);
  setCurtain(ZavesaZatvorena);
  if (vrata) vrata->setEnabled(false);
  hide(ArrangeIcon);
  WCManager* wc = Managers::Player() ? Managers::Player()->wc : nullptr;
  if (wc) {
    // Set before the rise is asked for, so the meter already knows the kind of visit when
    // IncWCValue runs.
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
  // goToWC enters the room with RoomButtons::Leave after this, which keeps the lock in place.
  setRoomButtons(false);
}

void RoomManager::goToBedRoom() {
  if (deferUnderQuitPanel(Rooms::BedRoom)) return;
  // Must be read before enterRoom shows the bedroom. When it is true, only the HUD steps and the
  // pose are repeated; the room sound, icons, touch areas and enterRoom are skipped.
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
  // Taken even when paused or asleep, since the pet sleeps in this room in view. Only arrangement
  // mode with an awake pet moves it away again below.
  takeRoomPose(Rooms::BedRoom);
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
          // In arrangement mode an awake pet is moved away while a sleeping one is hidden as an
          // object, so the other branches must show Character again.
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
          // Starts the sleeping effect after one second. StartZ then tests that the bedroom is
          // shown, which enterRoom below has seen to by that time.
          Waith(1);
        }
        playOnPet("Sleep");
        hide(ArrangeIcon);
      }
      show(HUD);
      touchAreas(false, false);
      // Follows touchAreas so that this call decides about the head, which stays touchable in the
      // bedroom.
      show(headCollider);
      hide(ShowerEffect);
      enterRoom(Rooms::BedRoom);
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
  // The icons above are switched even under a pause; the pet, the sound and the room group are
  // not.
  if (paused()) return;
  if (GlobalAudioSource && NexTRoom) GlobalAudioSource->playOneShot(NexTRoom);
  // The sound has played by now, but a pet on the toilet stays where it is and the gym is not
  // shown.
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
  // Also moves a pet that was hidden above, so it stands in the right place once it is shown
  // again.
  takeRoomPose(Rooms::GymRoom);
  enterRoom(Rooms::GymRoom);
  show(GymLight);
  hide(ShowerEffect);
  hide(ArrangeIcon);
}

// Opened from the kitchen's fridge and shown over it: the kitchen and the gym stay as they are.
void RoomManager::goToSupermarket() {
  // Does not go through enterRoom, whose showRoomGroup works on the rooms as one set; the living
  // room, WC and bedroom are hidden one by one instead. There is no test for the pause or the
  // toilet.
  if (deferUnderQuitPanel(Rooms::Supermarket)) return;
  voice(false);
  for (engine::GameObject* object : {Tegovi1, minigamehud, Tegovi2, GoToGymIcon, TrakaIcon, TegoviIcon, SleepPotion})
    hide(object);
  takeRoomPose(Rooms::Supermarket);
  hide(HUD);
  hide(livingRoom);
  playOnPet("Settings");
  hide(WC);
  hide(BedRoom);
  show(Supermarket);
  // goToKitchen looks for the shop as the last room and only then empties the cart, so this record
  // must not be dropped.
  record(Rooms::Supermarket);
}

// The dressing room has no row in kLayouts, so the pose, group, highlight and saving that
// takeRoomPose and enterRoom would do are written out here.
void RoomManager::gotoPresvlacenje() {
  if (deferUnderQuitPanel(Rooms::Presvlacenje)) return;
  hide(Shadows);
  voice(true);
  for (engine::GameObject* object : {MicObject, minigamehud, GoToGymIcon}) hide(object);
  clearSleepEffects();
  for (engine::GameObject* object : {WarderobeIcon, Open, ArrangeIcon}) hide(object);
  touchAreas(false, false);
  pose(PresvlacenjePostion, PresvlacenjeScale, PresvlacenjeRotation);
  // With no group to show, PresvlacenjeRoom is switched on by hand in the next step. It is not a
  // group of the table, which is why other room operations hide it themselves.
  showRoomGroup(nullptr);
  show(PresvlacenjeRoom);
  highlight(nullptr);
  show(GymLight);
  hide(ShowerEffect);
  // Cleared before SaveLastRoom, so the save runs with the flag already down.
  isInBedRoom_ = false;
  SaveLastRoom();
  hide(ArrangeIcon);
}

}  // namespace game
