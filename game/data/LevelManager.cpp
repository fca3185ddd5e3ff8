/*
 * Tracks the player's level and XP, keeps them in the preferences and runs the level-up splash.
 * Startup brings the stored values into range and sets the requirement. addXp calls levelUP once
 * that requirement is reached, which pays the reward, saves, opens the splash, mutes the character
 * and switches the touch colliders off. ExitLevelUpSplash ends the muting, chooses what the pet
 * does next and starts the light effect. The splash icons are held in _destroyOnExit until the
 * exit or another level-up destroys them.
 */
#include "game/data/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/base/PlayerView.h"
#include "game/base/RoomView.h"
#include "game/data/CoinManager.h"
#include "game/data/DatabaseManager.h"

namespace game {
namespace {

const std::string kLevelKey = "level";
const std::string kXpKey = "xp";
const std::string kXpToLevelUpKey = "xpToLevelUp";
constexpr float kMutedDb = -80.0f;
constexpr float kUnmutedDb = 0.0f;
constexpr float kMusicVolume = 0.5f;
constexpr float kEffectSeconds = 4.0f;

// The icon picture for the second word of an item's identifier. Matched exactly ("hat" and
// "tiles", as the identifiers spell them); "bedclothes" is our bed-linen word.
struct IconWord {
  std::string_view word;
  LevelManager::IconPicture LevelManager::*picture;
};
// Pointers to members let one constant table serve any instance, and pictureFor reads the picture
// the manager holds at that moment.
const IconWord kIconWords[] = {
    {"tv", &LevelManager::Tv},           {"carpet", &LevelManager::Carpet},
    {"wall", &LevelManager::Wall},       {"floor", &LevelManager::Floor},
    {"picture", &LevelManager::Picture}, {"fridge1", &LevelManager::Fridge},
    {"window", &LevelManager::window},   {"table", &LevelManager::Table},
    {"toilet", &LevelManager::Toilet},   {"lamp", &LevelManager::Lamp},
    {"bed", &LevelManager::Bed},         {"eyes", &LevelManager::eyes},
    {"glasses", &LevelManager::glasses}, {"hat", &LevelManager::hats},
    {"clothes", &LevelManager::clothes}, {"fur", &LevelManager::fur},
    {"tiles", &LevelManager::Tile},      {"curtain", &LevelManager::Curtain},
    {"bedclothes", &LevelManager::Bedclothes},
};

// Takes what lies between the first and second dash: "living-tv-1" gives "tv", and "living-tv"
// does too. Without a dash the result is empty. It is a view into the identifier, which must
// outlive it.
std::string_view categoryWord(std::string_view id) {
  const size_t first = id.find('-');
  if (first == std::string_view::npos) return {};
  const std::string_view rest = id.substr(first + 1);
  return rest.substr(0, rest.find('-'));
}

// Null when either the child or its component is absent, so callers test the result.
template <class T>
T* childComponent(engine::GameObject& object, std::string_view child) {
  engine::Transform* found = object.transform().find(child);
  return found ? found->gameObject().getComponent<T>() : nullptr;
}

void setText(engine::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

void LevelManager::Startup() {
  _levels = Managers::Database() ? Managers::Database()->GetLevelList() : std::vector<Level>{};
  // One more than the number of elements: a table of 10 gives 11, and the highest level below is
  // then 10. An empty table still allows level 1.
  _maxLevel = int32_t(_levels.size()) + 1;
  const engine::Prefs& prefs = engine::Prefs::active();
  level_ = prefs.getInt(kLevelKey, 1);
  if (level_ < 1) {
    engine::Log::warning("Stored level " + std::to_string(level_) + " is not a level; starting from 1");
    level_ = 1;
  }
  // The table's last level is as far as levelling up goes.
  const int32_t highest = std::max(1, _maxLevel - 1);
  if (level_ > highest) {
    engine::Log::warning("Stored level " + std::to_string(level_) + " is past the highest, " +
                         std::to_string(highest) + "; using that");
    level_ = highest;
  }
  // A negative stored XP starts from 0.
  _xp = std::max(prefs.getFloat(kXpKey, 0), 0.f);
  requireLevel(level_);
  setText(levelText, std::to_string(level_));
  if (xpSlid) xpSlid->setMaxValue(_xpToLevelUp);
  showXp();
  status_ = ManagerStatus::Started;
  if (LightsLevel) LightsLevel->setActive(false);
}

// The requirement of a level is the Xp of the element with that index; past the table it
// keeps what it was.
void LevelManager::requireLevel(int32_t index) {
  if (index >= 0 && index < int32_t(_levels.size())) _xpToLevelUp = float(_levels[size_t(index)].Xp);
}

void LevelManager::showXp() {
  if (xpSlid) xpSlid->setValue(_xp);
  setText(percentageText, engine::cs::formatGeneral(_xp) + "/" + engine::cs::formatGeneral(_xpToLevelUp));
}

// One call raises the level at most once, and XP beyond the requirement is dropped: 90 plus 30
// against 100 ends at 0, not 20. The new sum is stored before levelUP, which overwrites it with 0.
// showXp comes last so that the text shows the state after a rise. At the highest level the XP is
// ignored.
void LevelManager::addXp(float xp) {
  if (atHighestLevel()) return;
  _xp += xp;
  engine::Prefs::active().setFloat(kXpKey, _xp);
  if (xpSlid) xpSlid->setValue(_xp);
  if (_xp >= _xpToLevelUp) levelUP();
  showXp();
}

void LevelManager::levelUP() {
  if (atHighestLevel()) return;
  // The current level is the index of the element being finished, so it is picked before level_
  // goes up: leaving level 3 pays the coins and shows the items of _levels[3].
  const Level& finished = _levels[size_t(level_)];
  // A splash still open from a rise over two levels shows only this level's items.
  for (engine::GameObject* icon : _destroyOnExit) {
    icon->setActive(false);
    world().destroy(*icon);
  }
  _destroyOnExit.clear();
  for (const Item& item : finished.Items) addIcon(item);

  engine::Prefs& prefs = engine::Prefs::active();
  _xp = 0;
  prefs.setFloat(kXpKey, 0);
  if (xpSlid) xpSlid->setValue(0);

  // Without a coin manager nothing is paid, though the splash still names the sum.
  if (Managers::Coin()) Managers::Coin()->earn(finished.Coins, CoinRule::LevelReward);
  setText(levelUpCoins, std::to_string(finished.Coins));

  level_ += 1;
  setText(levelText, std::to_string(level_));
  setText(levelUpLevel, std::to_string(level_));
  prefs.setInt(kLevelKey, level_);

  // This must follow the increase of level_. A rise from 3 to 4 takes the Xp of _levels[4] as the
  // next requirement.
  requireLevel(level_);
  prefs.setFloat(kXpToLevelUpKey, _xpToLevelUp);
  if (xpSlid) xpSlid->setMaxValue(_xpToLevelUp);
  // Saved once, after the XP, level and requirement have all been set, so they are written
  // together.
  prefs.save();

  if (levelUpCanvas) levelUpCanvas->setActive(true);
  muteCharacter(true);
  if (PlayerView* player = Managers::playerView(); player && player->anim) player->anim->Play("Settings");
  // The pet cannot be touched while the splash is open; ExitLevelUpSplash decides whether touch
  // returns.
  switchTouchColliders(false);
  if (LevelUpAudio) LevelUpAudio->playOneShot(LevelMusic, kMusicVolume);
}

// Adds nothing unless both the template and the group are set. A word without a picture is logged,
// and the icon still appears with its title.
void LevelManager::addIcon(const Item& item) {
  if (!UIItemFactory || !ItemsGroupe) return;
  engine::GameObject& icon = world().instantiate(UIItemFactory);
  if (auto* caption = childComponent<engine::Text>(icon, "Text")) caption->setText(item.Title);
  const std::string_view word = categoryWord(item.ID);
  if (const IconPicture* picture = pictureFor(word)) {
    if (auto* image = childComponent<engine::Image>(icon, "Image")) image->setSprite(*picture);
  } else {
    engine::Log::info("Missing image for: " + std::string(word));
  }
  icon.transform().setParent(&ItemsGroupe->transform(), false);
  icon.setActive(true);
  _destroyOnExit.push_back(&icon);
}

// The pointer leads into this manager's own member, so it is valid only as long as the manager. An
// unknown or empty word gives null.
const LevelManager::IconPicture* LevelManager::pictureFor(std::string_view word) const {
  for (const IconWord& entry : kIconWords)
    if (entry.word == word) return &(this->*entry.picture);
  return nullptr;
}

void LevelManager::ExitLevelUpSplash() {
  muteCharacter(false);
  for (engine::GameObject* icon : _destroyOnExit) world().destroy(*icon);
  _destroyOnExit.clear();
  const RoomView* room = Managers::roomView();
  const PlayerView* player = Managers::playerView();
  // A sleeping pet gets its sleeping animation back and the colliders stay off. An awake one
  // outside the bedroom and off the toilet gets the "LevelUPiddle" animation and touch again. In
  // the bedroom or on the toilet, neither animation nor colliders change.
  const bool inBedRoom = room && room->BedRoom && room->BedRoom->activeSelf();
  const bool onToilet = player && player->onToilet();
  if (player && !player->isAwake) {
    // The splash woke nothing: the pet goes back to its sleeping look.
    if (player->anim) player->anim->Play("Sleep");
  } else if (!inBedRoom && !onToilet) {
    if (player && player->anim) player->anim->Play("LevelUPiddle");
    switchTouchColliders(true);
  }
  startRoutine(ShowEffect(kEffectSeconds), "ShowEffect");
}

// Runs as a routine, so the game goes on during the wait. LightsLevel is tested again afterwards
// because the member may have changed meanwhile.
engine::Routine LevelManager::ShowEffect(float seconds) {
  if (LightsLevel) LightsLevel->setActive(true);
  co_await engine::wait::seconds(seconds);
  if (LightsLevel) LightsLevel->setActive(false);
}

void LevelManager::DisplayLevels() {
  // The number logged is the table's size, which is one less than _maxLevel.
  engine::Log::info("Max level: " + std::to_string(_levels.size()));
  for (const Level& l : _levels)
    engine::Log::info("Level: " + std::to_string(l.Id) + " | XP: " + std::to_string(l.Xp) +
                      " | Coins: " + std::to_string(l.Coins));
}

// Unmuting writes the fixed 0 dB, not the value the mixer had before the mute.
void LevelManager::muteCharacter(bool mute) {
  const PlayerView* player = Managers::playerView();
  if (player && player->KarakterZvuk) player->KarakterZvuk->setFloat("TukVolume", mute ? kMutedDb : kUnmutedDb);
}

// Only the collider components are switched; the objects stay active. Triggers that are unset or
// have no collider are passed over.
void LevelManager::switchTouchColliders(bool on) {
  const RoomView* room = Managers::roomView();
  if (!room) return;
  for (engine::GameObject* trigger :
       {room->footCollider, room->playCollider, room->headCollider, room->handColliderRight, room->RepCollider})
    if (trigger)
      if (auto* collider = trigger->getComponent<engine::Collider>()) collider->setEnabled(on);
}

}  // namespace game
