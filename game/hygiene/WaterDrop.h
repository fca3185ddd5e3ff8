#pragma once
#include "engine/core/Component.h"

namespace game {

// A drop of the shower's water: it falls, and is gone after a while if nothing caught it.
class WaterDrop : public engine::Component {
public:
  float speed = 6;         // world units a second at the start
  float gravity = 18;      // added to the speed every second
  float lifetime = 1.6f;

  void onPhysicsStep() override;

private:
  float age_ = 0;
};

}  // namespace game
