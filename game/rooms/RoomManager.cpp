/*
 * Brings the pet back to its last room after a start or a change of focus, and holds the small
 * steps that the room operations share. Startup() marks the manager Started; a routine begun in
 * onEnable() waits briefly, checks that mark and calls LoadLastRoom(). That call defers the room
 * under the quit panel, reopens the stored one or sets up the living room by hand. record() notes
 * a newly entered room in lastLoadedRoom and the preferences. Player state is looked up through
 * Managers at each call, and many steps do nothing when their object is absent.
 */
#include "game/rooms/RoomManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderScene.h"
#include "engine/resources/Material.h"
#include "engine/ui/Button.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/ArrangementView.h"
#include "game/base/WardrobeView.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/LightToggle.h"
#include "game/rooms/PetMixer.h"

namespace game {

RoomManager* RoomManager::instance = nullptr;

void RoomManager::setToiletFlush(std::shared_ptr<engine::AudioClip> clip) {
  // The shared pointer keeps the clip alive for the raw toiletFlush pointer, so the two have to
  // change together.
  toiletFlushClip_ = std::move(clip);
  toiletFlush = toiletFlushClip_.get();
}

// ---- life of the manager

void RoomManager::onDestroy() {
  // Only the registered manager clears the pointer; destroying another one leaves it valid.
  if (instance == this) instance = nullptr;
}

void RoomManager::onCreate() {
  // The first manager created stays the instance until it is destroyed.
  if (!instance) instance = this;
  loadMakeupColours();
}

// The makeup scene stores each face colour under its material's name.
void RoomManager::loadMakeupColours() {
  const engine::Prefs& prefs = engine::Prefs::active();
  // Four floats make up a colour: a material named "usta" reads "ustasminkar", "ustasminkag",
  // "ustasminkab" and "ustasminkaalpha". The materials have to be bound before onCreate() runs, as
  // unbound ones are skipped and not revisited here.
  for (const auto& material : {levooko, desnooko, desniobraz, leviobraz, usta}) {
    if (!material) continue;
    const std::string& name = material->name;
    material->color = {prefs.getFloat(name + "sminkar"), prefs.getFloat(name + "sminkag"),
                       prefs.getFloat(name + "sminkab"), prefs.getFloat(name + "sminkaalpha")};
  }
}

void RoomManager::Startup() {
  HouseView::setShown(QuitPanel, false);
  currentArrangementCanvas = livingRoomArrangementCanvas;
  // The animator is fetched once. If there is no player yet, _anim keeps its earlier value, and
  // playOnPet() does nothing while that is null.
  if (const PlayerManager* player = Managers::Player()) _anim = player->anim;
  status_ = ManagerStatus::Started;
  LoadName();
}

void RoomManager::onEnable() {
  // Startup() has to finish within this delay: the routine checks the status once and does not try
  // again.
  startRoutine(LoadLastRoom1(0.1f), "LoadLastRoom1");
  showGiftWhenVideoReady();
}

void RoomManager::onUpdate() { ButtonFunctions(); }

// Losing focus may be the last call before the app ends, so the room is saved and flushed here.
// Gaining it runs LoadLastRoom() again, which enters the stored room anew.
void RoomManager::onFocus(bool focused) {
  if (!focused) {
    if (arrangementOn()) closeArrangementCanvases();
    cancelInvoke();
    DestroyZEf();
    SaveLastRoom();
    // From now on LoadLastRoom() reopens the stored room instead of taking its first-launch path.
    engine::Prefs::active().setInt(kFirstLaunchKey, 1);
    engine::Prefs::active().save();
    BuZavesa();
    playOnPet("Settings");
    return;
  }
  Waith(0.0001f);
  LoadLastRoom();
  // Comes after LoadLastRoom(), because entering a room sets the icons and the pet for normal
  // play, while an open arrangement or wardrobe panel needs them hidden and the pet quiet.
  if (arrangementOn() || (wardrobeOn() && shown(MiniGamePanel))) {
    for (engine::GameObject* icon : {WarderobeIcon, Open, ArrangeIcon, GoToGymIcon, Guitar, Play})
      HouseView::setShown(icon, false);
    playOnPet("Settings");
    voice(false);
  }
}

void RoomManager::onDisable() {
  cancelInvoke();
  DestroyZEf();
  SaveLastRoom();
  engine::Prefs::active().setInt(kFirstLaunchKey, 1);
  engine::Prefs::active().save();
}

void RoomManager::closeArrangementCanvases() {
  for (engine::GameObject* canvas : {ArrangeIcon, livingRoomArrangementCanvas, BedRoomArrangementCanvas,
                                     KitchenArrangementCanvas, WarderobeCanvas, WCArrangementCanvas})
    HouseView::setShown(canvas, false);
}

// ---- the remembered room

// A house whose start failed stays as the failure left it.
engine::Routine RoomManager::LoadLastRoom1(float time) {
  co_await engine::wait::seconds(time);
  if (enabled() && status_ == ManagerStatus::Started) LoadLastRoom();
}

void RoomManager::LoadLastRoom() {
  engine::Prefs& prefs = engine::Prefs::active();
  if (shown(QuitPanel)) {
    // Opened later through its room operation; the wardrobe and unknown numbers open the living room.
    const Rooms stored = prefs.hasKey(kFirstLaunchKey) ? Rooms(prefs.getInt(kLastRoomKey, 0)) : Rooms::LivingRoom;
    const bool operated = stored >= Rooms::Kitchen && stored <= Rooms::Supermarket && stored != Rooms::Presvlacenje;
    // The operation is not run now; runDeferredRoom() picks the room up.
    deferUnderQuitPanel(operated ? stored : Rooms::LivingRoom);
    return;
  }
  if (prefs.hasKey(kFirstLaunchKey)) {
    // Set before the room opens, so that record() sees no change for this same room and does not
    // ask the renderer for a new view.
    lastLoadedRoom = Rooms(prefs.getInt(kLastRoomKey, 0));
    openRoom(lastLoadedRoom);
    return;
  }
  // Never left since it was installed: the scene starts in the living room as it is.
  HouseView::setShown(Character, true);
  takeRoomPose(Rooms::LivingRoom);
  HouseView::setShown(livingRoom, true);
  for (engine::GameObject* room : {Kitchen, WC, BedRoom}) HouseView::setShown(room, false);
  highlight(playHighLight);
  currentArrangementCanvas = livingRoomArrangementCanvas;
  // This stores the room but not kFirstLaunchKey, so this path is taken again until focus is lost
  // or the component is disabled.
  record(Rooms::LivingRoom);
}

// True tells the caller to stop, as the room will open later. Only one room is kept: a second
// request replaces the first.
bool RoomManager::deferUnderQuitPanel(Rooms room) {
  if (!shown(QuitPanel)) return false;
  deferredRoom_ = room;
  engine::Log::debug("RoomManager: room " + std::to_string(int(*deferredRoom_)) + " waits for the quit panel");
  return true;
}

void RoomManager::runDeferredRoom() {
  if (!deferredRoom_) return;
  // The slot is emptied before the room opens, so a room deferred again during that call is not
  // lost.
  const Rooms room = *std::exchange(deferredRoom_, std::nullopt);
  // The wardrobe corner has no RoomLayout, so it is called directly.
  if (room == Rooms::Presvlacenje) gotoPresvlacenje();
  else openRoom(room);
}

void RoomManager::SaveLastRoom() {
  engine::Prefs& prefs = engine::Prefs::active();
  prefs.setInt(kLastRoomKey, int(lastLoadedRoom));
  prefs.save();
}

void RoomManager::record(Rooms room) {
  // The last room's pictures can go before the new room's are made.
  if (room != lastLoadedRoom)
    if (auto* scene = world().findSystem<engine::RenderScene>()) scene->newView();
  // Has to follow the comparison above, which needs the previous room.
  lastLoadedRoom = room;
  isInBedRoom_ = room == Rooms::BedRoom;
  SaveLastRoom();
}

// ---- steps the room operations share

void RoomManager::hideArrangementPanels() {
  const ArrangementView* arrangement = Managers::arrangementView();
  if (!arrangement) return;
  for (engine::GameObject* panel : {arrangement->Speeduppanel, arrangement->ThanksForWatching, arrangement->Speedup})
    HouseView::setShown(panel, false);
}

void RoomManager::banner() { Ads::DisplayBanner("UP"); }

void RoomManager::interstitial() { Ads::DisplayInterstitial(); }

void RoomManager::voice(bool on) { PetMixer::setVoice(on); }

// The lamp switches the light on and wakes the pet; without a lamp in sight nothing happens.
void RoomManager::wakeUpStep() {
  if (awake()) return;
  if (engine::GameObject* lamp = world().find(LightToggle::kObjectName)) lamp->sendMessage("Toggle");
}

// A listening or speaking pet keeps its animation.
void RoomManager::idleChoice() {
  // The order is the priority: sleep comes before empty needs, and empty needs before talking.
  // speaktalk therefore only holds back the normal idle.
  if (!awake()) return playOnPet("Sleep");
  if (allNeedsEmpty())
    playOnPet("Empty Iddle");
  else if (!speaktalk)
    playOnPet("1_Idle");
}

void RoomManager::clearSleepEffects() {
  DestroyZEf();
  // Drops every delayed call pending on this component, not just those of the sleeping effect.
  cancelInvoke();
}

void RoomManager::roomSound() {
  if (!GlobalAudioSource) return;
  if (NexTRoom) GlobalAudioSource->playOneShot(NexTRoom);
  GlobalAudioSource->setVolume(0.5f);
}

void RoomManager::pose(engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation) {
  placeCharacter(position);
  scaleCharacter(scale);
  turnCharacter(rotation);
}

void RoomManager::placeCharacter(engine::Vec3 position) {
  if (Character) Character->transform().setPosition(position);
}

void RoomManager::scaleCharacter(engine::Vec3 scale) {
  if (Character) Character->transform().setLocalScale(scale);
}

void RoomManager::turnCharacter(engine::Vec3 rotation) {
  if (Character) Character->transform().setEulerAngles(rotation);
}

// `body`: play, head, both hands, foot and tail; `eat`: the mouth.
void RoomManager::touchAreas(bool body, bool eat) {
  for (engine::GameObject* area :
       {playCollider, headCollider, handColliderLeft, handColliderRight, footCollider, RepCollider})
    HouseView::setShown(area, body);
  HouseView::setShown(eatCollider, eat);
}

// Compares pointers, so exactly the group passed in is shown; null hides all the groups.
void RoomManager::showRoomGroup(engine::GameObject* room) {
  for (engine::GameObject* group : {livingRoom, Kitchen, WC, BedRoom, Gym, Supermarket})
    HouseView::setShown(group, group == room);
}

void RoomManager::highlight(engine::GameObject* on) {
  for (engine::GameObject* light : {playHighLight, eatHighLight, wcHighLight, sleepHighLight})
    HouseView::setShown(light, light == on);
}

void RoomManager::roomButtonsExcept(engine::Button* current) {
  for (engine::Button* button : {PlayButton, SleepButton, EatButton, WcButton})
    if (button) button->setInteractable(button != current);
}

void RoomManager::refreshRoomButtons() {
  // Checked first because a toilet visit locks all four buttons, whichever room is current.
  if (onToilet()) return setRoomButtons(false);
  roomButtonsExcept(buttonOf(lastLoadedRoom));
}

void RoomManager::setRoomButtons(bool interactable) {
  for (engine::Button* button : {PlayButton, SleepButton, EatButton, WcButton})
    if (button) button->setInteractable(interactable);
}

void RoomManager::playOnPet(const char* state) {
  if (_anim) _anim->Play(state);
}

void RoomManager::setCurtain(const engine::Transform* mark) {
  if (Zavesa && mark) Zavesa->transform().setPosition(mark->position());
}

void RoomManager::setKonzola(bool enabled) {
  if (konzola) konzola->setEnabled(enabled);
}

// Reads the flag only at the moment of the call; the present does not follow later changes by
// itself.
void RoomManager::showGiftWhenVideoReady() { HouseView::setShown(Gift, Ads::IHaveWW); }

bool RoomManager::onToilet() const {
  const PlayerManager* player = Managers::Player();
  return player && player->wc && player->wc->numberTwo;
}

bool RoomManager::awake() const {
  const PlayerManager* player = Managers::Player();
  // Without a player the pet counts as awake, so wakeUpStep() leaves the lamp alone and
  // idleChoice() does not choose sleep.
  return !player || player->isAwake;
}

bool RoomManager::allNeedsEmpty() const {
  const PlayerManager* player = Managers::Player();
  if (!player) return false;
  const std::array<const NeedMeter*, 4> meters{player->play, player->eat, player->wc, player->sleep};
  // Every meter has to exist and be exactly 0: values 0, 0, 0 and 1 give false, and so does one
  // missing meter.
  for (const NeedMeter* meter : meters)
    if (!meter || meter->value != 0) return false;
  return true;
}

bool RoomManager::arrangementOn() { return HouseView::arrangementModeOn(); }

bool RoomManager::wardrobeOn() {
  const WardrobeView* wardrobe = Managers::wardrobeView();
  return wardrobe && wardrobe->isActiveWarderobe;
}

bool RoomManager::shown(const engine::GameObject* object) { return HouseView::shown(object); }

}  // namespace game
