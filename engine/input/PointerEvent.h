#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a pressed object hears about the pointer. Positions are screen pixels (origin
// bottom-left, y up).
struct PointerEvent {
  Vec2 position;
  Vec2 delta;                    // movement since the last frame; zero on the press
  GameObject* target = nullptr;  // the object pressed
  bool overTarget = false;       // the pointer is over the target now (always on the press)
};

}  // namespace engine
