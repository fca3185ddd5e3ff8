/*
 * Keeps a count per kind of food, stores the counts as one "name*count*" string and pages the
 * kinds through the kitchen row. Showing a kind takes one unit out of its count, and the enabled
 * sprite then stands for that unit. HideFoodContainers gives the unit back by reading the kind
 * from the sprite's name, so that name is part of the bookkeeping. The row is changed by hiding
 * everything first and then calling InstantiateItem, which fills the places and saves.
 */
#include "game/data/InventoryManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

const std::string kItemsKey = "_items";
constexpr char kSeparator = '*';
constexpr float kClickVolume = 0.5f;

// Gives one piece more than there are separators: "a*2*" becomes "a", "2" and "". The pieces are
// views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// A stored count: decimal digits with an optional minus, nothing else, within 32 bits.
std::optional<int32_t> parseCount(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An overflowing number is reported through `error`, while the end test rejects trailing
  // characters such as the "x" in "3x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Stored names come from the save file: shown printable, so a damaged one cannot forge log lines.
std::string inQuotes(std::string_view text) { return engine::quote(text, '"'); }

// "food-potions-3-Max-Potion" -> "potions": what precedes the first digit of the identifier
// (cut at every occurrence of that digit), without trailing "-", after its first "-".
std::optional<std::string> foodCategory(const std::string& id) {
  const size_t digit = id.find_first_of("0123456789");
  if (digit == std::string::npos) return std::nullopt;
  std::string head = id.substr(0, id.find(id[digit]));
  while (!head.empty() && head.back() == '-') head.pop_back();
  // Without a dash the whole head is the category: "apple-3" gives "apple".
  const size_t dash = head.find('-');
  return dash == std::string::npos ? head : head.substr(dash + 1);
}

// "Textures/food/potions/food-potions-3-Max-Potion" -> "food-potions-3-Max-Potion"
std::string pictureName(const std::string& sprite) { return sprite.substr(sprite.rfind('/') + 1); }

engine::SpriteRenderer* pictureOf(const engine::GameObject* object) {
  return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

// An absent object or one without a sprite renderer counts as showing nothing.
bool showsFood(const engine::GameObject* object) {
  const engine::SpriteRenderer* picture = pictureOf(object);
  return picture && picture->enabled();
}

}  // namespace

void InventoryManager::Startup() {
  // Load returns early when nothing is stored and leaves the map alone, so it has to be emptied
  // here.
  _items = SlotMap{};
  _moveIndex = 0;
  Load();
  status_ = ManagerStatus::Started;
}

void InventoryManager::Load() {
  const std::string stored = engine::Prefs::active().getString(kItemsKey, "");
  if (stored.empty()) return;
  _items = SlotMap{};
  const std::vector<std::string_view> pieces = split(stored, kSeparator);
  // Names sit at even positions and counts at odd ones. "a*2*b*1*" splits into five pieces; k
  // takes 0 and 1, and the bound leaves out the empty fifth.
  for (size_t k = 0; 2 * k + 1 < pieces.size(); ++k) loadEntry(pieces[2 * k], pieces[2 * k + 1]);
  // An odd piece count leaves a last piece: empty after the final "*", else a name cut short.
  if (pieces.size() % 2 == 1 && !pieces.back().empty())
    engine::Log::warning("Inventory: " + inQuotes(pieces.back()) + " has no count; skipped");
}

void InventoryManager::loadEntry(std::string_view name, std::string_view countText) {
  if (name.empty()) {
    engine::Log::warning("Inventory: a count without a food name was skipped");
    return;
  }
  if (countText.empty()) {
    engine::Log::warning("Inventory: " + inQuotes(name) + " has no count; skipped");
    return;
  }
  const std::optional<int32_t> count = parseCount(countText);
  if (!count || *count < 0) {
    engine::Log::warning("Inventory: " + inQuotes(name) + " has a damaged count " + inQuotes(countText) + "; skipped");
    return;
  }
  // A unit that was on show when the game saved comes back as one.
  const int32_t units = *count == 0 ? 1 : *count;
  const std::string key(name);
  // The merged sum is taken in 64 bits and capped at the largest int32_t, so two huge counts
  // cannot wrap to a negative one.
  if (int32_t* existing = _items.find(key)) {
    engine::Log::warning("Inventory: " + inQuotes(name) + " is stored twice; counts merged");
    *existing = int32_t(std::min<int64_t>(int64_t(*existing) + units, std::numeric_limits<int32_t>::max()));
    return;
  }
  _items.insert(key, units);
}

// Stores what the player owns: the units on show in the row count with their kind, so a restart
// neither loses nor makes a unit; a kind with none left is not written.
void InventoryManager::Save() {
  std::string stored;
  // A count of 2 with one unit on show is written as 3. Only kinds present in _items are visited,
  // so a kind whose last unit is on show must keep its entry at 0 to be saved.
  _items.forEach([&](const std::string& name, int32_t count) {
    const int64_t owned = int64_t(count) + unitsOnShow(name);
    if (owned <= 0) return;
    stored.append(name).push_back(kSeparator);
    stored.append(std::to_string(std::min<int64_t>(owned, std::numeric_limits<int32_t>::max()))).push_back(kSeparator);
  });
  engine::Prefs& prefs = engine::Prefs::active();
  prefs.setString(kItemsKey, stored);
  prefs.save();
}

void InventoryManager::AddItem(const std::string& name) {
  if (int32_t* count = _items.find(name))
    *count = engine::cs::saturatingAdd(*count, 1);
  else
    _items.insert(name, 1);
}

bool InventoryManager::RemoveItem(const std::string& name) {
  int32_t* count = _items.find(name);
  if (!count) return false;
  // The result tells whether the kind is known, not whether a unit was taken: a count of 0 stays 0
  // and still answers true.
  if (*count > 0) --*count;
  return true;
}

// Call this after HideFoodContainers. A kind whose last unit is on show stands at 0 and would
// otherwise lose its entry.
void InventoryManager::DeleteItems() {
  for (const std::string& name : _items.names())
    if (*_items.find(name) == 0) _items.erase(name);
}

std::vector<std::string> InventoryManager::GetItemList() const { return _items.names(); }

int32_t InventoryManager::GetItemCount(const std::string& name) const {
  const int32_t* count = _items.find(name);
  return count ? *count : 0;
}

void InventoryManager::HideFoodContainers() {
  for (FoodContainer& place : foodContainers) {
    engine::SpriteRenderer* picture = pictureOf(place.container);
    // A disabled picture holds no unit, so a second call in a row adds nothing twice.
    if (!picture || !picture->enabled()) continue;
    AddItem(pictureName(picture->spriteName()));
    picture->setEnabled(false);
  }
}

// Place s shows kind number _moveIndex + s: a start of 2 puts kinds 2, 3 and 4 into three places.
// Places already showing a food are left as they are, so a new page needs the row hidden first.
void InventoryManager::InstantiateItem() {
  const std::vector<std::string> kinds = _items.names();
  for (size_t s = 0; s < foodContainers.size(); ++s) {
    const int64_t index = int64_t(_moveIndex) + int64_t(s);
    if (index >= int64_t(kinds.size())) break;
    if (index < 0) continue;  // a row longer than the kinds it pages through
    if (!showsFood(foodContainers[s].container)) showKind(kinds[size_t(index)], foodContainers[s]);
  }
  Save();
}

void InventoryManager::showKind(const std::string& name, FoodContainer& place) {
  engine::SpriteRenderer* picture = pictureOf(place.container);
  if (!picture) return;
  // The picture's name is how a unit on show finds its way back into the counts, so a food
  // whose picture path cannot be made stays counted instead.
  const std::optional<std::string> category = foodCategory(name);
  if (!category) {
    engine::Log::warning("Inventory: " + inQuotes(name) + " names no food category; not shown");
    return;
  }
  const std::string path = "Textures/food/" + *category + "/" + name;
  // A slash in the name is refused because pictureName cuts at the last one, and the unit would
  // return under a different name.
  if (name.find('/') != std::string::npos || !engine::Resources::checkPath(path)) {
    engine::Log::warning("Inventory: " + inQuotes(name) + " cannot name a picture; not shown");
    return;
  }
  picture->setSprite(path);
  // The count is read before RemoveItem, so the caption includes the unit on show: 3 units show
  // "3" and leave 2 in the count. At 0 the picture stays disabled and the count stays 0.
  const int32_t count = GetItemCount(name);
  if (count > 0) picture->setEnabled(true);
  if (place.count) place.count->setText(std::to_string(count));
  RemoveItem(name);
}

void InventoryManager::MoveFoodLeft() {
  playClick();
  HideFoodContainers();
  DeleteItems();
  // The page moves by one kind, not by a full row. With 5 kinds and 3 places the start goes from 0
  // to 2, then 1, then 0. Empty kinds are deleted beforehand so that they do not lengthen this
  // cycle.
  if (pagesTurn()) _moveIndex = _moveIndex <= 0 ? lastPageStart() : _moveIndex - 1;
  InstantiateItem();
}

void InventoryManager::MoveFoodRight() {
  playClick();
  HideFoodContainers();
  if (pagesTurn()) {
    // The start climbs to the last page and then wraps: 0, 1, 2, 0 for 5 kinds in 3 places.
    if (_moveIndex < lastPageStart()) {
      engine::Log::info("radiNesto");
      ++_moveIndex;
    } else {
      _moveIndex = 0;
    }
  }
  InstantiateItem();
}

// One empty place rebuilds the whole row. Hiding returns the other units first, so a kind that ran
// out is deleted and the kinds behind it move up.
void InventoryManager::FillEmptySlots() {
  for (const FoodContainer& place : foodContainers) {
    if (showsFood(place.container)) continue;
    HideFoodContainers();
    DeleteItems();
    InstantiateItem();
  }
}

// showKind writes a caption only when it shows a kind, so a picture disabled elsewhere needs its
// old number replaced here.
void InventoryManager::onUpdate() {
  const std::pair<engine::GameObject*, engine::Text*> captions[] = {
      {PrvaSlika, PrviText}, {DrugaSlika, DrugiText}, {TrecaSlika, TreciText}};
  for (const auto& [picture, caption] : captions)
    if (picture && caption && !showsFood(picture)) caption->setText("0");
}

void InventoryManager::playClick() {
  if (_Global) _Global->playOneShot(Click, kClickVolume);
}

// The comparison works because showKind builds the sprite path with the kind's name as its last
// part.
int32_t InventoryManager::unitsOnShow(const std::string& name) const {
  int32_t units = 0;
  for (const FoodContainer& place : foodContainers) {
    const engine::SpriteRenderer* picture = pictureOf(place.container);
    if (picture && picture->enabled() && pictureName(picture->spriteName()) == name) ++units;
  }
  return units;
}

// Three kinds are enough. In a row of three places lastPageStart is then 0, so the arrows stay on
// the first page.
bool InventoryManager::pagesTurn() const { return _items.size() > 2; }

// 5 kinds in 3 places give 2. With fewer kinds than places the result is negative, and
// InstantiateItem skips the places that fall before kind 0.
int32_t InventoryManager::lastPageStart() const { return int32_t(_items.size()) - int32_t(foodContainers.size()); }

}  // namespace game
