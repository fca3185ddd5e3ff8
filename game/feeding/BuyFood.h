#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/data/Food.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// One slot of the shop's shelves: a press buys the food it shows, when the coins suffice, and
// drops a copy of it into the cart.
class BuyFood : public engine::Component {
public:
  engine::AudioSource* GlobalSource = nullptr;
  std::shared_ptr<engine::AudioClip> MoneyIma;
  std::shared_ptr<engine::AudioClip> MoneyNema;
  // The food shown here, a copy the shelf gives the slot.
  std::shared_ptr<Food> food;

  // Bound in the scene, does nothing.
  void BuyGame() {}

  void onPointerDown(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(BuyFood, ENGINE_OP(BuyGame))

private:
  void dropCopyIntoCart();
  void play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::GameObject* _foodCopy = nullptr;
};

}  // namespace game
