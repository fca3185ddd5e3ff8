/*
 * Lays out one category of the catalogue at a time on three shelves and pages through the
 * categories in a ring. AddFood puts each food in the next free slot of its shelf, then masks,
 * hides and centres slots and writes the tags; these passes build on one another and on shelf
 * counters zeroed beforehand. An enabled picture is the shared sign that a slot shows food. The
 * slots, tags and wall are objects wired in from outside, which the manager fills and switches but
 * does not create.
 */
#include "game/feeding/FoodShelfManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/data/DatabaseManager.h"
#include "game/feeding/BuyFood.h"

namespace game {
namespace {

constexpr float kClickVolume = 0.5f;

engine::SpriteRenderer* pictureOf(const engine::GameObject* slot) {
  return slot ? slot->getComponent<engine::SpriteRenderer>() : nullptr;
}

bool showsFood(const engine::GameObject* slot) {
  const engine::SpriteRenderer* picture = pictureOf(slot);
  return picture && picture->enabled();
}

void setShown(engine::GameObject* slot, bool shown) {
  if (engine::SpriteRenderer* picture = pictureOf(slot)) picture->setEnabled(shown);
}

void setActive(engine::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

void setText(engine::TextLabel* label, std::string text) {
  if (label) label->setText(std::move(text));
}

std::string capitalised(std::string word) {
  if (!word.empty()) word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

}  // namespace

std::string FoodShelfManager::pageTitle(const std::string& category) {
  const size_t dash = category.find('-');
  if (dash == std::string::npos) return capitalised(category);
  const size_t next = category.find('-', dash + 1);
  // For "fast-food" dash is 4 and next is npos, so the length is huge and substr stops at the end
  // of the string. A third part would be dropped: "a-b-c" gives "A B".
  return capitalised(category.substr(0, dash)) + " " + capitalised(category.substr(dash + 1, next - dash - 1));
}

void FoodShelfManager::Startup() {
  showLabelHolders(true);
  setWall("BackStandard");
  _foodTypeIndex = 0;
  _shelfSpacesCnt = int32_t(foodShelf1.size() + foodShelf2.size() + foodShelf3.size());
  _shelf1Cnt = _shelf2Cnt = _shelf3Cnt = 0;
  if (!foodTypes.empty()) AddFood(0);
  status_ = ManagerStatus::Started;
}

// Bundles the numbered members so that one loop can serve all three shelves. Counts, prices and
// restores are pointers, so writing through a copied Shelf changes the manager itself; the label
// pointers are those held at the time of the call.
std::array<FoodShelfManager::Shelf, 3> FoodShelfManager::shelves() {
  return {Shelf{&foodShelf1, &_shelf1Cnt, &_shelf1Price, &_shelf1Restors, shelf1Price, shelf1Restors},
          Shelf{&foodShelf2, &_shelf2Cnt, &_shelf2Price, &_shelf2Restors, shelf2Price, shelf2Restors},
          Shelf{&foodShelf3, &_shelf3Cnt, &_shelf3Price, &_shelf3Restors, shelf3Price, shelf3Restors}};
}

void FoodShelfManager::AddFood(int foodTypeIndex) {
  if (foodTypeIndex < 0 || size_t(foodTypeIndex) >= foodTypes.size()) {
    engine::Log::warning("FoodShelfManager: no page " + std::to_string(foodTypeIndex));
    return;
  }
  const std::string& category = foodTypes[size_t(foodTypeIndex)];
  setText(FoodTypeDisplay, pageTitle(category));
  const DatabaseManager* database = Managers::Database();
  _food = database ? database->GetFoodList(category) : FoodList{};
  masked_.clear();
  for (size_t k = 0; k < _food.size(); ++k) place(category, *_food[k], k);
  if (foodTypeIndex == kPotionsPage) {
    showLabelHolders(false);
    maskPotionSlots();
    setWall("Potions");
  } else {
    showLabelHolders(true);
    setWall("BackStandard");
  }
  // Has to come before the centring: pictures left over from the last page would otherwise count
  // as food, and a lone food would not be recognised.
  hideEmptySlots();
  centreLoneFoods();
  writeLabels();
}

// Each shelf holds what its own slots hold: a food beyond them is skipped, never written past
// the shelf's end.
void FoodShelfManager::place(const std::string& category, const Food& food, size_t index) {
  if (food.Shelf < 1 || food.Shelf > 3) {
    engine::Log::info("shelf error");
    return;
  }
  Shelf shelf = shelves()[size_t(food.Shelf - 1)];
  if (size_t(*shelf.count) >= shelf.slots->size()) {
    if (index < foodContainers.size()) setActive(foodContainers[index], false);
    engine::Log::info("!!! THERE IS MORE FOOD THEN CAN FIT ON SHELFS !!!");
    engine::Log::info("_food.Count: " + std::to_string(_food.size()));
    return;
  }
  engine::GameObject* slot = (*shelf.slots)[size_t(*shelf.count)];
  const std::string picture = "Textures/food/" + category + "/" + food.ID;
  if (engine::SpriteRenderer* renderer = pictureOf(slot)) {
    // A catalogue identifier that cannot name a picture leaves the slot without one.
    if (engine::Resources::checkPath(picture)) renderer->setSprite(picture);
    renderer->setEnabled(true);
  }
  // The slot gets its own copy of the record, so it does not depend on _food, which the next page
  // replaces.
  if (BuyFood* buy = slot ? slot->getComponent<BuyFood>() : nullptr) buy->food = std::make_shared<Food>(food);
  *shelf.price = food.Price;
  *shelf.restors = food.Restors;
  ++*shelf.count;
}

void FoodShelfManager::showLabelHolders(bool shown) {
  for (engine::GameObject* holder : {ShelfPrice1, ShelfPrice2, ShelfPrice3, ShelfRestor1, ShelfRestor2, ShelfRestor3})
    setActive(holder, shown);
}

void FoodShelfManager::setWall(const char* material) {
  if (auto* wall = Background ? Background->getComponent<engine::QuadRenderer>() : nullptr)
    wall->setMaterial(engine::Resources::material(material));
}

// The potions stand apart: the middle shelf keeps only its first slot, the bottom one its
// first two.
void FoodShelfManager::maskPotionSlots() {
  // Masking undoes what place has just enabled, so it runs after the foods are placed. The
  // remembered slots also stop centreLoneFoods from filling the middle again.
  const auto mask = [this](std::vector<engine::GameObject*>& shelf, size_t slot) {
    if (slot >= shelf.size()) return;
    setShown(shelf[slot], false);
    masked_.push_back(shelf[slot]);
  };
  mask(foodShelf2, 1);
  mask(foodShelf2, 2);
  mask(foodShelf3, 2);
}

bool FoodShelfManager::masked(const engine::GameObject* slot) const {
  return std::find(masked_.begin(), masked_.end(), slot) != masked_.end();
}

void FoodShelfManager::hideEmptySlots() {
  // Foods fill a shelf from the left, so the slots from the count onwards are the empty ones: with
  // 2 foods in 3 slots only index 2 is hidden.
  for (const Shelf& shelf : shelves())
    for (size_t s = size_t(*shelf.count); s < shelf.slots->size(); ++s) setShown((*shelf.slots)[s], false);
}

// One food on a shelf of three stands in the middle, unless the page keeps the middle empty.
void FoodShelfManager::centreLoneFoods() {
  for (const Shelf& shelf : shelves()) {
    std::vector<engine::GameObject*>& slots = *shelf.slots;
    if (slots.size() < 2) continue;
    const auto empty = std::count_if(slots.begin(), slots.end(), [](auto* slot) { return !showsFood(slot); });
    // With three slots, two empty ones and a shown first slot mean exactly one food, standing at
    // the left.
    if (empty != 2 || masked(slots[1]) || !showsFood(slots[0])) continue;
    engine::SpriteRenderer* from = pictureOf(slots[0]);
    engine::SpriteRenderer* to = pictureOf(slots[1]);
    if (!from || !to) continue;
    to->setSprite(from->spriteName());
    auto* buyFrom = slots[0]->getComponent<BuyFood>();
    auto* buyTo = slots[1]->getComponent<BuyFood>();
    // The record goes along with the picture, so the middle slot stands for the same food it
    // shows.
    if (buyFrom && buyTo) buyTo->food = buyFrom->food;
    from->setEnabled(false);
    to->setEnabled(true);
  }
}

// A shelf without food shows blank tags rather than the last page's figures.
void FoodShelfManager::writeLabels() {
  for (const Shelf& shelf : shelves()) {
    // A shelf has one pair of tags, and place overwrites the figures with each food, so they are
    // those of the last food placed there.
    const bool stocked = *shelf.count > 0;
    setText(shelf.priceLabel, stocked ? std::to_string(*shelf.price) : std::string());
    setText(shelf.restorsLabel, stocked ? "+" + std::to_string(*shelf.restors) + "%" : std::string());
  }
}

void FoodShelfManager::NextShelf() { turnPage(+1); }

void FoodShelfManager::PreviousShelf() { turnPage(-1); }

// Zeroes the counters because AddFood continues from them. With seven categories last is 6, so
// going forward from 6 gives 0 and back from 0 gives 6. With none, last is -1 and AddFood rejects
// the index with a warning.
void FoodShelfManager::turnPage(int32_t by) {
  if (_Global && Click) {
    _Global->setClip(Click);
    _Global->play();
    _Global->setVolume(kClickVolume);
  }
  _shelf1Cnt = _shelf2Cnt = _shelf3Cnt = 0;
  const auto last = int32_t(foodTypes.size()) - 1;
  if (by > 0)
    _foodTypeIndex = _foodTypeIndex >= last ? 0 : _foodTypeIndex + 1;
  else
    _foodTypeIndex = _foodTypeIndex <= 0 ? last : _foodTypeIndex - 1;
  AddFood(_foodTypeIndex);
}

// A copy may have been destroyed already, so that is checked first; clearing the list afterwards
// leaves no pointers to destroyed objects.
void FoodShelfManager::DestroyFoodFromCart() {
  for (engine::GameObject* copy : foodInCart)
    if (copy && !copy->isDestroyed()) world().destroy(*copy);
  foodInCart.clear();
}

// Copies left in the cart when the house goes are the world's to destroy; forget them.
void FoodShelfManager::onDestroy() { foodInCart.clear(); }

}  // namespace game
