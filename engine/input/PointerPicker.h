#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Finds the object under a screen point. The input system asks its pickers in order of
// priority (lowest first: screen-space UI before 3D colliders); the first hit wins.
class PointerPicker {
public:
  virtual ~PointerPicker() = default;
  virtual int pickPriority() const = 0;
  virtual GameObject* pick(Vec2 screenPixels) = 0;
};

}  // namespace engine
