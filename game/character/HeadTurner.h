#pragma once
#include "engine/core/Math.h"
#include "game/character/KitchenTracker.h"

namespace engine {
class Transform;
}

namespace game {

// Turns the head while the pet is fed and the finger is down: a hungry pet looks toward the
// finger (its height damped to a third), a full one turns to the other side and drops its
// head as the finger rises. The point is measured from the head, where the head's own
// forward points.
class HeadTurner : public KitchenTracker {
public:
  engine::Transform* lookingObj = nullptr;
  engine::Vec3 LookingMouse{};

  static constexpr float kDistance = 100;
  // Where the head looks for a finger `fromHead` away from it.
  static engine::Vec3 target(engine::Vec3 fromHead, bool hungry);

  void onLateUpdate() override;

protected:
  explicit HeadTurner(KitchenGate gate) : KitchenTracker(gate) {}
};

}  // namespace game
