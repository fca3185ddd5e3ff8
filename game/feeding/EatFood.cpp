/*
 * Decides whether a food resting in the pet's mouth is eaten, and plays the pet's reactions to
 * food and touch. onTriggerStay reads the food's identifier from its picture name, and once a
 * release has armed DragFood::_canEat it runs the ordinary, potion and drink steps in that order
 * on the same identifier. A hidden picture marks a food as eaten, so later physics steps pass over
 * it. Touches take a separate path through a hit counter and a timed lock.
 */
#include "game/feeding/EatFood.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/DatabaseManager.h"
#include "game/rooms/CareGuards.h"
#include "game/feeding/DragFood.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace game {
namespace {

// Longer than any food's id (the catalogue's longest, "food-potions-7-Strawberry-Juice", is 31).
constexpr size_t kIdRoom = 64;
constexpr std::string_view kEnergyPotion = "food-potions-1-Energy-Potion";
constexpr std::string_view kHungryPotion = "food-potions-2-Hungry-Potion";
constexpr std::string_view kMaxPotion = "food-potions-3-Max-Potion";
constexpr std::string_view kSleepPotion = "food-potions-4-Sleep-Potion";
constexpr std::string_view kCoffee = "food-drinks-1-Coffee";
constexpr std::string_view kMilkshake = "food-drinks-4-Milkshake";
constexpr std::string_view kStrawberryJuice = "food-potions-7-Strawberry-Juice";
constexpr std::array<std::string_view, 7> kDrinks{kCoffee, "food-drinks-2-Ice-Tea", "food-drinks-3-Milk", kMilkshake,
                                                  "food-drinks-5-Orange-Juice", "food-drinks-6-Orangeade",
                                                  kStrawberryJuice};
constexpr std::array<std::string_view, 4> kPotions{kEnergyPotion, kHungryPotion, kMaxPotion, kSleepPotion};

template <size_t N>
bool isOneOf(const std::string& id, const std::array<std::string_view, N>& ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

engine::SpriteRenderer* pictureOf(engine::GameObject& food) { return food.getComponent<engine::SpriteRenderer>(); }

// A missing meter reads as 0, that is, as having room, so callers still test the pointer before
// they change a meter.
float valueOf(const NeedMeter* meter) { return meter ? meter->value : 0; }

PlayerManager* player() { return Managers::Player(); }

}  // namespace

void EatFood::onStart() {
  _anim = care::petAnimator();
  // Points at the database's own list rather than a copy. Without a database it stays null, and
  // eatOrdinary then finds nothing to eat.
  if (const DatabaseManager* database = Managers::Database()) _food = &database->allFoodList();
  // So that the first food in the mouth allocates nothing either.
  _eatFoodID.reserve(kIdRoom);
}

void EatFood::onTriggerStay(engine::Collider& other) {
  engine::GameObject& food = other.gameObject();
  if (!food.compareTag("food")) return;
  // A pet that has never been left starts sleepy and hungry in its controller's eyes.
  if (!engine::Prefs::active().hasKey("firstLaunch") && _anim) {
    _anim->SetFloat("Spavaj", 1);
    _anim->SetFloat("Food", 0);
  }
  engine::SpriteRenderer* picture = pictureOf(food);
  if (!picture) return;
  // Every step the food stays in the mouth: copied into the kept string, not a new one.
  const std::string& name = picture->spriteName();
  // A name without a slash works too: rfind gives npos, and adding 1 wraps it to 0, so the whole
  // name is taken.
  _eatFoodID.assign(name, name.rfind('/') + 1);
  // Held, too late, already looked at in this release, or already eaten.
  if (!DragFood::_canEat || !picture->enabled()) return;
  // Cleared before the steps run and whatever they decide, so a food the pet refuses has to be
  // released again.
  DragFood::_canEat = false;
  eatOrdinary(food);
  eatPotions(food);
  eatDrinks(food);
}

// Drinks pass through here as well, since only potions are turned away by name. With hunger at 94
// a catalogued drink adds its Restors; at 95 it is left to eatDrinks, which looks at sleep
// instead.
void EatFood::eatOrdinary(engine::GameObject& food) {
  EatManager* eat = player() ? player()->eat : nullptr;
  if (isOneOf(_eatFoodID, kPotions) || valueOf(eat) >= kFull) return;
  if (_food && eat)
    for (const auto& record : *_food)
      if (record && record->ID == _eatFoodID) {
        eat->IncEatValue(record->Restors);
        pictureOf(food)->setEnabled(false);
        break;
      }
  // An unknown food is not eaten, but the pet still bites at it.
  care::playOnPet("Eat Second");
}

// Each branch pairs an identifier with the need for it, so a potion whose meters are full falls to
// the last branch and stays uneaten. The Max potion needs just one of the four below 100: at 100,
// 100, 100 and 99 it is swallowed.
void EatFood::eatPotions(engine::GameObject& food) {
  PlayerManager* p = player();
  if (!p) return;
  const std::array<NeedMeter*, 4> all{p->eat, p->wc, p->play, p->sleep};
  if (_eatFoodID == kSleepPotion && valueOf(p->sleep) < 100) {
    fill(p->sleep);
  } else if (_eatFoodID == kMaxPotion &&
             std::any_of(all.begin(), all.end(), [](const NeedMeter* m) { return valueOf(m) < 100; })) {
    for (NeedMeter* meter : all) fill(meter);
  } else if (_eatFoodID == kEnergyPotion && valueOf(p->play) < 100) {
    fill(p->play);
  } else if (_eatFoodID == kHungryPotion && valueOf(p->eat) < kFull) {
    fill(p->eat);
  } else {
    return;
  }
  swallow(food);
}

void EatFood::eatDrinks(engine::GameObject& food) {
  PlayerManager* p = player();
  if (!p || !isOneOf(_eatFoodID, kDrinks) || valueOf(p->sleep) >= kFull) return;
  swallow(food);
  if (_eatFoodID == kCoffee) {
    p->AutoSavePlayerData();
  } else if (_eatFoodID == kMilkshake && p->sleep) {
    p->sleep->showOnBar();
    p->sleep->SetPercentageText();
  } else if (_eatFoodID == kStrawberryJuice) {
    engine::Prefs::active().save();
  }
}

void EatFood::swallow(engine::GameObject& food) {
  pictureOf(food)->setEnabled(false);
  care::playOnPet("Eat Second");
}

void EatFood::fill(NeedMeter* meter) {
  if (!meter) return;
  meter->value = 100;
  meter->showOnBar();
  meter->SetPercentageText();
}

// Three accepted touches raise the counter from 0 to 3, and the next one plays the fall and resets
// it. A touch that comes while the blocking animation still runs changes neither counter nor
// animation, yet it still starts the cool-down.
void EatFood::onPointerDown(const engine::PointerEvent&) {
  if (_canBeHit && _anim) {
    const std::string& state = _anim->currentStateName();
    if (_hitCNT == 3 && state != "HeadTouch") {
      _anim->Play("Fall");
      _hitCNT = 0;
    } else if (_hitCNT < 3 && state != "Fall") {
      ++_hitCNT;
      _anim->Play("HeadTouch");
    }
  }
  _canBeHit = false;
  invoke("ToogleCanBeHit", kHitCoolDown);
}

}  // namespace game
