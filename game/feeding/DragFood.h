#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/base/Glide.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// A food of the kitchen row that the player drags to the pet's mouth. Let go, it is ready to be
// eaten for a moment; uneaten it flies back to its place, eaten the row fills up again.
class DragFood : public engine::Component {
public:
  static constexpr float kEatWindow = 0.2f;
  static constexpr float kFull = 95;

  float retrunSpeed = 1.3f;
  // Lowest world height the food can be dragged to (the counter under the row).
  float lowestY = -5.6f;
  // How much farther from the camera the food may drift while it is held.
  float deepest = 1.5f;
  engine::Vec3 _startPosition{};
  engine::RoutineHandle _retrunToStart;
  engine::Animator* _anim = nullptr;
  // Eating is armed from a release until kEatWindow later; the mouth disarms it once it has
  // looked at the food, so a release counts once.
  static bool _canEat;
  static std::string FoodName;
  static void resetStatics();

  engine::Routine WaithCollider();
  engine::Routine JedeWait();

  void onCreate() override;
  void onStart() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

private:
  bool holdsFood() const;
  void showMouth(bool shown) const;

  DragAnchor anchor_;
  float restDepth_ = 0;
};

}  // namespace game
