#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A makeup brush (or the eraser) the player drags onto the pet's face. Its colour is its
// object's name; let go, it glides part of the way home and then jumps there.
class Dragsminka : public engine::Component {
public:
  static constexpr const char* kEraser = "gumica";
  static constexpr const char* kLipstickTag = "karmin";

  static Dragsminka* drag;
  static void resetStatics() { drag = nullptr; }

  float retrunSpeed = 1.3f;
  engine::Vec3 _startPosition{};
  engine::Vec3 _screenPoint{};
  engine::Vec3 _offset{};
  engine::RoutineHandle _retrunToStart;
  engine::Animator* skala = nullptr;
  engine::SpriteRenderer* slika = nullptr;
  engine::Animator* karakter = nullptr;

  void onCreate() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

private:
  engine::Routine MoveFromTo(engine::GameObject& objectToMove, engine::Vec3 a, engine::Vec3 b, float speed);
  engine::Vec3 pointerWorld(engine::Vec2 screen) const;
  void turnTowardsSide();
  void turn(float degrees);
};

}  // namespace game
