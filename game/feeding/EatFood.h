#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/data/Food.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class NeedMeter;

// The pet's mouth: a food let go in it is eaten when the pet has room for it (hunger below 95
// for ordinary food; each potion fills its own meters; drinks want sleep below 95). Touched
// instead, the pet ducks, and every fourth accepted touch knocks it over.
class EatFood : public engine::Component {
public:
  static constexpr float kFull = 95;
  static constexpr float kHitCoolDown = 4;

  const FoodList* _food = nullptr;
  std::string _eatFoodID;
  int32_t _hitCNT = 0;
  bool _canBeHit = true;
  engine::Animator* _anim = nullptr;

  void ToogleCanBeHit() { _canBeHit = true; }

  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;
  void onPointerDown(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(EatFood, ENGINE_OP(ToogleCanBeHit))

private:
  // Steps tried in turn, each of which may eat the food.
  void eatOrdinary(engine::GameObject& food);
  void eatPotions(engine::GameObject& food);
  void eatDrinks(engine::GameObject& food);
  void swallow(engine::GameObject& food);
  static void fill(NeedMeter* meter);
};

}  // namespace game
