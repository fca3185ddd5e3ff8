#pragma once
#include "engine/input/PointerPicker.h"

namespace engine {

class Physics2D;
class World;

// Picks the object whose 2D collider lies under the pointer, seen through the main camera.
// Asked after the screen-space UI and before the 3D colliders.
class Collider2DPicker : public PointerPicker {
public:
  static constexpr int kPriority = 90;

  Collider2DPicker(World& world, const Physics2D& physics) : world_(world), physics_(physics) {}
  int pickPriority() const override { return kPriority; }
  GameObject* pick(Vec2 screenPixels) override;

private:
  World& world_;
  const Physics2D& physics_;
};

}  // namespace engine
