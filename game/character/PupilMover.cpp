/*
 * Turns the pointer's place into a texture offset for one pupil. While the gate is open, the press
 * phase and the pet's hunger choose the projection distance, the point is measured from the eye,
 * and the hungry or full box limits it before it reaches the material.
 */
#include "game/character/PupilMover.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Material.h"
#include "game/character/LookAtFinger.h"

namespace game {
namespace {

constexpr float kCentreU = 0.09218267f;
constexpr float kCentreV = 0.0065f;

}  // namespace

engine::Vec2 PupilMover::hungryOffset(engine::Vec2 p) {
  // At kStraightAhead, p.x / 20 is -0.092 and cancels kCentreU, giving 0. The sideways result
  // stays between about -0.038 (-0.13 + 0.092) and 0.03.
  const float s = std::clamp(p.x / 20, -0.13f, 0.00111f) + kCentreU;
  const float t = p.y / 20 + kCentreV;
  return {std::min(s, 0.03f), -std::clamp(t, -0.07f, 0.05111f)};
}

engine::Vec2 PupilMover::fullOffset(engine::Vec2 p) {
  const float s = std::clamp(p.x / 20, -0.14f, 0.00411f) + kCentreU;
  const float t = p.y / 20 + kCentreV;
  return {std::min(s, 0.06f), -std::clamp(t, -0.1f, 0.12111f)};
}

void PupilMover::onLateUpdate() {
  if (open()) {
    const bool hungryPet = hungry();
    if (engine::Input::pointerDown())
      follow(hungryPet ? kNear : fullPressDistance_, hungryPet);
    else if (engine::Input::pointerHeld())
      follow(hungryPet ? kNear : kFar, hungryPet);
    else
      apply({0, 0});
  }
  // Stands outside the gate check so that a release centres the pupil even when the gate has
  // closed during the hold.
  if (engine::Input::pointerUp()) apply({0, 0});
}

void PupilMover::follow(float distance, bool hungryBox) {
  engine::Vec3 p;
  if (!LookAtFinger::pointerPoint(world(), distance, p)) return;
  LookingMouse = p;
  const engine::Vec3 from = eye ? eye->position() : engine::Vec3{};
  const engine::Vec2 measured{p.x - from.x + kStraightAhead.x, p.y - from.y + kStraightAhead.y};
  const engine::Vec2 box = hungryBox ? hungryOffset(measured) : fullOffset(measured);
  apply({sign_ * box.x, box.y});
}

void PupilMover::apply(engine::Vec2 offset) {
  offset_ = offset;
  // The sign cancels the one put in by follow(): for box.x = 0.03 the left eye stores -0.03 and
  // the right 0.03, yet both materials get -0.03.
  if (materijal) materijal->mainTextureOffset = {-sign_ * offset.x, offset.y};
}

void PupilMover::onDisable() { apply({0, 0}); }

}  // namespace game
