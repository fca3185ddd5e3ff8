/*
 * Turns a press on a shelf slot into a purchase. The price is checked against the balance first;
 * when it suffices, the coins are spent, the food enters the inventory under its picture's name
 * and a copy is put out for the cart, otherwise only a sound plays.
 */
#include "game/feeding/BuyFood.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/data/CoinManager.h"
#include "game/data/InventoryManager.h"
#include "game/feeding/FoodShelfManager.h"

namespace game {
namespace {

// "Textures/food/fruits/food-fruits-1-Apple" -> "food-fruits-1-Apple"
std::string pictureName(const std::string& sprite) { return sprite.substr(sprite.rfind('/') + 1); }

constexpr float kCopyInFront = 0.1f;

}  // namespace

void BuyFood::onPointerDown(const engine::PointerEvent&) {
  const auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
  // A slot whose picture is missing or hidden counts as empty, so the press does nothing, not even
  // a sound.
  if (!picture || !picture->enabled() || !food) return;
  CoinManager* coins = Managers::Coin();
  if (!coins) return;
  // A balance equal to the price is enough: 20 coins buy a food priced 20, 19 do not.
  if (coins->value >= food->Price) {
    coins->spend(food->Price, CoinRule::Purchase);
    if (InventoryManager* inventory = Managers::Inventory()) inventory->AddItem(pictureName(picture->spriteName()));
    dropCopyIntoCart();
    play(MoneyIma);
  } else {
    play(MoneyNema);
  }
}

void BuyFood::play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!GlobalSource || !clip) return;
  GlobalSource->setClip(clip);
  GlobalSource->play();
}

void BuyFood::dropCopyIntoCart() {
  FoodShelfManager* shelf = Managers::FoodShelf();
  if (!shelf || shelf->foodTemplate.empty()) return;
  engine::GameObject* copy = engine::Resources::instantiate(world(), shelf->foodTemplate);
  if (!copy) return;
  engine::Vec3 at = transform().position();
  at.z += kCopyInFront;
  copy->transform().setPosition(at);
  copy->transform().setRotation(transform().rotation());
  const auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
  // One template serves whichever food is sold, so the copy takes this slot's sprite.
  if (auto* copyPicture = copy->getComponent<engine::SpriteRenderer>(); copyPicture && picture)
    copyPicture->setSprite(picture->spriteName());
  _foodCopy = copy;
  shelf->foodInCart.push_back(copy);
}

}  // namespace game
