#pragma once
#include "engine/input/PointerPicker.h"

namespace engine {

class Physics3D;
class World;

// Picks the object whose collider the main camera's ray through the pointer meets first,
// within the camera's clip range. Asked after the screen-space UI.
class ColliderPicker : public PointerPicker {
public:
  static constexpr int kPriority = 100;

  ColliderPicker(World& world, const Physics3D& physics) : world_(world), physics_(physics) {}
  int pickPriority() const override { return kPriority; }
  GameObject* pick(Vec2 screenPixels) override;

private:
  World& world_;
  const Physics3D& physics_;
};

}  // namespace engine
