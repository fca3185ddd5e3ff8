#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

// While the pet idles, its neck follows the finger (or the mouse) wherever it is, once the
// player has pointed at all.
class RotateNeck : public engine::Component {
public:
  engine::Transform* lookingObj = nullptr;
  engine::Vec3 LookingMouse{};
  engine::Animator* otherAnimator = nullptr;

  static constexpr float kDistance = 80;
  static constexpr float kDepth = 92;

  void onLateUpdate() override;

private:
  // Until the player has pointed somewhere the pointer's place means nothing (a corner).
  bool pointerSeen_ = false;
};

}  // namespace game
