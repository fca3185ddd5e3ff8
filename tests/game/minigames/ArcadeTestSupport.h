#pragma once
// Small helpers for the tests of the number shooter, drop the box and color switch: a finger
// put on the screen by world point or by screen share, and the 2D physics state.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace support {

// A finger held (or lifted) at a screen point; sampled at the next frame.
inline void finger(engine::World& world, engine::Vec2 screen, bool held) {
  world.system<engine::Input>().setPointer(screen, held);
}

// The screen point at `heightShare` of the screen's height, over the world point's x.
inline engine::Vec2 screenAt(engine::Vec3 worldPoint, float heightShare) {
  const engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(worldPoint);
  return {p.x, heightShare * static_cast<float>(engine::Screen::height())};
}

// The middle of the screen's width at `heightShare` of its height.
inline engine::Vec2 screenShare(float heightShare) {
  return {0.5f * static_cast<float>(engine::Screen::width()), heightShare * static_cast<float>(engine::Screen::height())};
}

inline void backKey(engine::World& world) { world.system<engine::Input>().pressBack(); }

inline uint64_t physicsHash(engine::World& world) { return world.system<engine::Physics2D>().stateHash(); }

}  // namespace support
