/*
 * Opens and closes the settings pop-up and passes the link buttons' addresses to
 * SettingsLinks::open. OpenSet and QuitSettings are a pair: what one does to the pet's pose,
 * voice, gift and panel, the other turns back. Without a room manager the gift and name steps are
 * skipped.
 */
#include "game/rooms/Settingspan.h"

#include <string>

#include "game/base/Managers.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/PetMixer.h"
#include "game/rooms/RoomManager.h"

namespace game {

void Settingspan::onStart() { HouseView::setShown(SetPopUp, false); }

void Settingspan::OpenSet() {
  HouseView::playOnPet("Settings");
  RoomManager* room = Managers::Room();
  if (room) HouseView::setShown(room->Gift, false);
  PetMixer::setVoice(false);
  if (room) room->LoadName();
  HouseView::setShown(SetPopUp, true);
}

void Settingspan::QuitSettings() {
  HouseView::playOnPet("1_Idle");
  // The gift returns only if Ads::IHaveWW is set, whatever was shown before opening.
  if (RoomManager* room = Managers::Room()) HouseView::setShown(room->Gift, Ads::IHaveWW);
  PetMixer::setVoice(true);
  HouseView::setShown(SetPopUp, false);
}

void Settingspan::MoreGames() { SettingsLinks::open(links.developerPage, "the developer page"); }

void Settingspan::Privacy() { SettingsLinks::open(links.privacyPage, "the privacy page"); }

void Settingspan::App1() { openSiblingApp(0); }
void Settingspan::App2() { openSiblingApp(1); }
void Settingspan::App3() { openSiblingApp(2); }
void Settingspan::App4() { openSiblingApp(3); }
void Settingspan::App1Icon() { openSiblingApp(0); }
void Settingspan::App2Icon() { openSiblingApp(1); }
void Settingspan::App3Icon() { openSiblingApp(2); }

// `index` counts from 0 and must stay below kSiblingApps, as nothing checks it; the log name
// counts from 1.
void Settingspan::openSiblingApp(size_t index) const {
  SettingsLinks::open(links.siblingApps[index].address, "sibling app " + std::to_string(index + 1));
}

}  // namespace game
