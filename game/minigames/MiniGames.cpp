/*
 * Opens and closes the panel of mini-game cards and remembers its state in the preferences. The
 * console press and the HUD button both test openingConditions, fall back to the sleepy hint, and
 * open through openPanel; Close puts the house back. storeOpenMini keeps OpenMini, OpenMiniPanel
 * and the stored key in step, and onStart reads the key back to restore the panel.
 */
#include "game/minigames/MiniGames.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/LevelManager.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/PetMixer.h"
#include "game/rooms/RoomManager.h"

namespace game {

namespace {
constexpr const char* kOpenMiniKey = "OpenMini";
constexpr float kConsoleSleepyHintSeconds = 2;
constexpr float kButtonSleepyHintSeconds = 1;
constexpr float kButtonDelaySeconds = 0.3f;

void place(engine::GameObject* object, engine::Vec3 at) {
  if (object) object->transform().setPosition(at);
}
}  // namespace

// Without a player, a room or a sleep meter the answer is no. The meter must be strictly above 10,
// while tooSleepy wants it strictly below: at 10.1 the panel may open, at 9.9 the hint shows, and
// at exactly 10 neither happens.
bool MiniGames::openingConditions(bool withSettings) const {
  PlayerManager* player = Managers::Player();
  RoomManager* room = Managers::Room();
  if (!player || !room || !player->sleep) return false;
  if (Managers::Arrangement() && Managers::Arrangement()->isActiveArrangment) return false;
  if (Managers::Wardrobe() && Managers::Wardrobe()->isActiveWarderobe) return false;
  if (!player->isAwake || room->OpenPause || !(player->sleep->value > kSleepyBelow)) return false;
  if (HouseView::shown(room->QuitPanel) || HouseView::levelUpShown()) return false;
  return !withSettings || !HouseView::shown(Settings);
}

bool MiniGames::tooSleepy() const {
  PlayerManager* player = Managers::Player();
  return player && player->sleep && player->sleep->value < kSleepyBelow;
}

// Only sets the preference; the callers save it afterwards.
void MiniGames::storeOpenMini(int32_t value) {
  OpenMini = value;
  OpenMiniPanel = value == 1;
  engine::Prefs::active().setInt(kOpenMiniKey, value);
}

// What both ways of opening share: the pet poses and hushes, the panel covers the house.
void MiniGames::openPanel() {
  storeOpenMini(1);
  HouseView::playOnPet("Settings");
  PetMixer::setVoice(false);
  engine::Prefs::active().save();
  HouseView::setShown(MiniGamesPanel, true);
  if (Managers::Room()) place(Facijalne, Managers::Room()->PausePosition);
  HouseView::setShown(HudCanvas, false);
}

void MiniGames::onPointerDown(const engine::PointerEvent&) {
  if (openingConditions(true)) {
    if (_audioSrc && Play1) _audioSrc->playOneShot(Play1, kOpenClickVolume);
    openPanel();
    // The console takes no more presses while the panel covers it; Close enables the area again.
    if (ovaj) ovaj->setEnabled(false);
    HouseView::setShown(GiftPan, false);
  } else if (tooSleepy()) {
    startRoutine(DestroySleep(kConsoleSleepyHintSeconds), "DestroySleep");
  }
}

void MiniGames::OpenMiniButton() {
  if (_audioSrc && Play1) _audioSrc->playOneShot(Play1, kOpenClickVolume);
  startRoutine(WaithMini(kButtonDelaySeconds), "WaithMini");
}

// The console wiggles first; the panel follows once the wiggle had its moment, if nothing
// changed meanwhile. The settings panel is not asked about the second time.
engine::Routine MiniGames::WaithMini(float Time) {
  // This first check only picks the wiggle or the hint. The wait follows in either case, and the
  // check after it alone decides whether the panel opens.
  if (openingConditions(true)) {
    if (MiniGame) MiniGame->Play("MiniGame");
  } else if (tooSleepy()) {
    startRoutine(DestroySleep(kButtonSleepyHintSeconds), "DestroySleep");
  }
  co_await engine::wait::seconds(Time);
  if (!openingConditions(false)) co_return;
  openPanel();
}

engine::Routine MiniGames::DestroySleep(float Time) {
  HouseView::setShown(SleepPotion, true);
  co_await engine::wait::seconds(Time);
  HouseView::setShown(SleepPotion, false);
}

// Reverses openPanel: position, voice and HUD come back. The gift panel hidden by a console press
// is not shown again here.
void MiniGames::Close() {
  if (ovaj) ovaj->setEnabled(true);
  storeOpenMini(0);
  engine::Prefs::active().save();
  HouseView::setShown(MiniGamesPanel, false);
  if (Managers::Room()) place(Facijalne, Managers::Room()->CharacterLivingRoomPostion);
  PetMixer::setVoice(true);
  HouseView::setShown(HudCanvas, true);
}

// The pet is hushed first and gets its voice back only when the stored value is 0. With no stored
// value the current OpenMini stands; a value other than 0 or 1 leaves the panel as the scene has
// it.
void MiniGames::onStart() {
  PetMixer::setVoice(false);
  HouseView::setShown(SleepPotion, false);
  OpenMini = engine::Prefs::active().getInt(kOpenMiniKey, OpenMini);
  if (OpenMini == 1) {
    OpenMiniPanel = true;
    HouseView::setShown(MiniGamesPanel, true);
    if (RoomManager* room = Managers::Room()) place(room->Character, room->PausePosition);
    if (Macka) Macka->setVolume(0);
  } else if (OpenMini == 0) {
    OpenMiniPanel = false;
    HouseView::setShown(MiniGamesPanel, false);
    if (Macka) Macka->setVolume(1);
    PetMixer::setVoice(true);
  }
}

}  // namespace game
