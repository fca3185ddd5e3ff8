/*
 * Switches the house in and out of arrangement mode and carries out browsing, buying and selecting
 * in the slot last used. Entering goes from the icon through a timed routine to ArrangementMode,
 * which first sets the controls common to both directions and then, on leaving, rebuilds the shown
 * room, puts the furniture back to its selections and plays the reaction to a purchase.
 * SetDisplayText stores the price and unlock level that BuyItem later checks, so it has to run for
 * an item before that item is bought. The other managers are reached through Managers and may be
 * absent.
 */
#include "game/customization/ArrangementManager.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/customization/InstantiateItems.h"
#include "game/customization/ItemTemplates.h"
#include "game/data/CoinManager.h"
#include "game/data/DatabaseManager.h"
#include "game/data/Item.h"
#include "game/data/LevelManager.h"
#include "game/needs/WCManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr float kClipVolume = 0.5f;
constexpr float kIconSeconds = 1;

void show(engine::GameObject* object) { HouseView::setShown(object, true); }
void hide(engine::GameObject* object) { HouseView::setShown(object, false); }
void setCollider(engine::Component* collider, bool enabled) {
  if (collider) collider->setEnabled(enabled);
}
// Without a level manager the level counts as 0, so a piece with an unlock level of 1 or more
// stays locked.
int32_t playerLevel() {
  const LevelManager* level = Managers::Level();
  return level ? level->level() : 0;
}
void placePet(engine::Vec3 position) {
  const RoomManager* room = Managers::Room();
  if (room && room->Character) room->Character->transform().setPosition(position);
}

}  // namespace

// The slots are created after the managers start, and they need the pieces' templates.
void ArrangementManager::Startup() {
  if (const DatabaseManager* database = Managers::Database()) ItemTemplates::registerAll(*database);
  if (RoomManager* room = Managers::Room()) room->Exit();
  Buyed = 0;
  status_ = ManagerStatus::Started;
}

void ArrangementManager::play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!Global) return;
  Global->setClip(clip);
  Global->play();
  Global->setVolume(kClipVolume);
}

void ArrangementManager::EnterArangment() { startRoutine(IconClick(kIconSeconds), "IconClick"); }

engine::Routine ArrangementManager::IconClick(float Time) {
  if (ArangmentIcon) ArangmentIcon->Play("Arranngment");
  // The wait gives the icon's animation Time seconds on screen before ArrangementMode hides the
  // button that carries it.
  co_await engine::wait::seconds(Time);
  ArrangementMode(true);
  setCollider(consolegame, false);
  hide(prekidac);
  HouseView::playOnPet("Settings");
}

void ArrangementManager::ArrangementMode(bool isActive) {
  isActiveArrangment = isActive;
  RoomManager* room = Managers::Room();
  _houseArrangementCanvas = room ? room->currentArrangementCanvas : nullptr;
  // Runs before the branches because in both directions it hides the entry button and the food
  // container and parks the pet; the exit steps below undo that.
  showModeControls(isActive);
  if (isActive) {
    hide(room ? room->Gift : nullptr);
    hideLivingRoomControls();
    hide(enterArrangementButton);
    hide(room ? room->GoToGymIcon : nullptr);
    setCollider(consolegame, false);
    return;
  }
  show(enterArrangementButton);
  show(FoodKontejer);
  // Comes after the entry button is shown, since the toilet case hides it again.
  restoreShownRoom();
  VracajNormalno();
  // Last, because restoreShownRoom starts the idle animation, which would otherwise follow the
  // reaction.
  reactToPurchase();
}

void ArrangementManager::showModeControls(bool isActive) {
  RoomManager* room = Managers::Room();
  HouseView::setShown(playerUI, !isActive);
  // Off in both directions; on exit only the living room case of restoreShownRoom turns it back
  // on.
  setCollider(consolegame, false);
  if (!isActive) show(Sapun);
  if (isActive) show(_houseArrangementCanvas);
  hide(arrangementPanel);
  hide(enterArrangementButton);
  HouseView::setShown(exitArrangementButton, isActive);
  if (room) placePet(room->PausePosition);
  if (!isActive) {
    show(shower);
    show(foodCanvas);
  }
  hide(FoodKontejer);
  // Shown here whatever the room; restoreShownRoom then hides it in the kitchen, WC, toilet and
  // bedroom cases.
  if (!isActive && room) show(room->GoToGymIcon);
}

void ArrangementManager::hideLivingRoomControls() {
  for (engine::GameObject* object : {EnterWardrobeMode, Open, Guitar, MiniGames, PushRecord}) hide(object);
}

// Back to the room on show, as if the mode had never been: pet, controls and touch areas.
void ArrangementManager::restoreShownRoom() {
  RoomManager* room = Managers::Room();
  if (!room) return;
  // The canvas of the mode goes with it, whichever room it belonged to.
  hide(_houseArrangementCanvas);
  const PlayerManager* player = Managers::Player();
  const bool onToilet = player && player->wc && player->wc->numberTwo;
  // The first match wins, so the toilet case is reached only when living room, kitchen and WC are
  // all hidden. With no match the pet stays at PausePosition, where showModeControls put it.
  if (HouseView::shown(room->livingRoom)) {
    placePet(room->CharacterLivingRoomPostion);
    HouseView::setShown(room->Gift, Ads::IHaveWW);
    show(room->GoToGymIcon);
    for (engine::GameObject* object : {EnterWardrobeMode, Open, Guitar, MiniGames, PushRecord}) show(object);
    setCollider(consolegame, true);
    HouseView::playOnPet("1_Idle");
  } else if (HouseView::shown(room->Kitchen) || HouseView::shown(room->WC)) {
    const bool wc = HouseView::shown(room->WC);
    placePet(wc ? room->CharacterWCPostion : room->CharacterKitchenPostion);
    hideLivingRoomControls();
    hide(room->GoToGymIcon);
    setCollider(consolegame, false);
    if (wc) setCollider(sapunn, true);
    HouseView::playOnPet("1_Idle");
  } else if (onToilet) {
    placePet(room->CharacterWCPostionToilet);
    hideLivingRoomControls();
    hide(enterArrangementButton);
    hide(room->GoToGymIcon);
    setCollider(consolegame, false);
    setCollider(sapunn, false);
  } else if (HouseView::shown(room->BedRoom)) {
    placePet(room->CharacterBedRoomPostion);
    show(prekidac);
    for (engine::GameObject* object : {EnterWardrobeMode, Guitar, MiniGames, PushRecord}) hide(object);
    hide(room->GoToGymIcon);
    setCollider(consolegame, false);
    HouseView::playOnPet("1_Idle");
  }
}

// Once per purchase: every later exit of this load would otherwise play it again, and in
// the bedroom that means "Sleep Start" on a pet that is wide awake.
void ArrangementManager::reactToPurchase() {
  if (Buyed != 1) return;
  const RoomManager* room = Managers::Room();
  HouseView::playOnPet(room && room->isInBedRoom() ? "Sleep Start" : "Settings");
  Buyed = 0;
}

void ArrangementManager::SetDisplayText(const std::string& _title, int32_t _price, int32_t _unlockLevel) {
  _itemPrice = _price;
  _itemUnlockLevel = _unlockLevel;
  // At level 3 an unlock level of 5 shows the lock (3 < 5); at level 5 the lock is hidden, and
  // BuyItem accepts the level too.
  HouseView::setShown(lockImage, playerLevel() < _unlockLevel);
  if (itemTitle) itemTitle->setText(_title);
  if (itemPriceText) itemPriceText->setText(std::to_string(_price));
  if (itemUnlockLevelText) itemUnlockLevelText->setText(std::to_string(_unlockLevel));
}

void ArrangementManager::NextItem_func() { play(Next); }

void ArrangementManager::CallNextItem() {
  NextItem_func();
  if (_lastInstanciateItemsUsed) _lastInstanciateItemsUsed->NextItem();
}

void ArrangementManager::CallPreviousItem() {
  NextItem_func();
  if (_lastInstanciateItemsUsed) _lastInstanciateItemsUsed->PreviousItem();
}

void ArrangementManager::BuyItem() {
  CoinManager* coins = Managers::Coin();
  const int32_t balance = coins ? coins->value : 0;
  const Item* item = _lastInstanciateItemsUsed ? _lastInstanciateItemsUsed->getCurrentItem() : nullptr;
  // A balance equal to the price is enough: 50 coins buy a piece costing 50, 49 do not. A refusal
  // takes no coins, and clearing Buyed also cancels a reaction still due from an earlier purchase.
  if (!coins || !item || balance < _itemPrice || playerLevel() < _itemUnlockLevel) {
    Buyed = 0;
    play(NemaPare);
    return;
  }
  coins->spend(_itemPrice, CoinRule::Purchase);
  engine::Prefs::active().setInt(item->ID, 1);
  _lastInstanciateItemsUsed->isItemBought(true);
  hide(buyButton);
  hide(levelUnlockDisplay);
  show(selectButton);
  play(ImaPare);
  SelectItem();
  Buyed = 1;
}

void ArrangementManager::SelectItem() {
  play(Select);
  if (_lastInstanciateItemsUsed) _lastInstanciateItemsUsed->SelectItem();
}

// Rebuilds each tagged slot from its _selectedItem, so a piece that was only being browsed goes
// away, and writes that value back to the store. ArrangementMode calls it on every exit, including
// the one forced by lost focus. Tagged objects without an InstantiateItems are passed over.
void ArrangementManager::VracajNormalno() {
  for (engine::GameObject* object : world().findAllWithTag(InstantiateItems::kFurnitureTag)) {
    InstantiateItems* slot = object->getComponent<InstantiateItems>();
    if (!slot) continue;
    slot->InstantiateItem(slot->_selectedItem);
    engine::Prefs::active().setInt(slot->_selectedItemPrefs, slot->_selectedItem);
    engine::Prefs::active().save();
  }
}

}  // namespace game
