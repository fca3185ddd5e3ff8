/*
 * Answers yes-or-no questions about the pet by reading the live state of the managers on each
 * call; nothing is cached here. The room and quit panel questions share roomShows(), and
 * busyOrAway() joins several of them into one.
 */
#include "game/character/PetGuards.h"

#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/WardrobeView.h"
#include "game/needs/WCManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

// The caller passes a pointer to a RoomManager member, so one null check of the manager serves
// each room group.
bool roomShows(engine::GameObject* RoomManager::*group) {
  const RoomManager* room = Managers::Room();
  return room && HouseView::shown(room->*group);
}

}  // namespace

bool PetGuards::listening() {
  const RoomManager* room = Managers::Room();
  return room && room->speaktalk;
}

bool PetGuards::asleep() {
  const PlayerManager* player = Managers::Player();
  return player && !player->isAwake;
}

bool PetGuards::onToilet() {
  const PlayerManager* player = Managers::Player();
  return player && player->wc && player->wc->numberTwo;
}

bool PetGuards::wardrobeOn() {
  const WardrobeView* wardrobe = Managers::wardrobeView();
  return wardrobe && wardrobe->isActiveWarderobe;
}

bool PetGuards::levelUpShown() { return HouseView::levelUpShown(); }
bool PetGuards::quitShown() { return roomShows(&RoomManager::QuitPanel); }
bool PetGuards::livingRoomShown() { return roomShows(&RoomManager::livingRoom); }
bool PetGuards::kitchenShown() { return roomShows(&RoomManager::Kitchen); }
bool PetGuards::wcShown() { return roomShows(&RoomManager::WC); }
bool PetGuards::bedRoomShown() { return roomShows(&RoomManager::BedRoom); }
bool PetGuards::gymShown() { return roomShows(&RoomManager::Gym); }

// The living room and the WC are left out, so being in them does not count as busy. While the
// managers are missing, only levelUpShown() can still make this true.
bool PetGuards::busyOrAway() {
  return listening() || asleep() || bedRoomShown() || kitchenShown() || gymShown() || wardrobeOn() || levelUpShown() ||
         onToilet() || quitShown();
}

}  // namespace game
