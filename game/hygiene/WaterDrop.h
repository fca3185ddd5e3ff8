#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A drop of the shower's water: it falls, and is gone after a while if nothing caught it. The
// shower keeps its drops in a pool, so a drop that is gone is switched off, to fall again from
// the shower later.
class WaterDrop : public engine::Component {
public:
  float speed = 6;         // world units a second at the start
  float gravity = 18;      // added to the speed every second
  float lifetime = 1.6f;

  // True for a drop that is out of the pool and falling.
  static bool falling(const engine::GameObject& drop);
  // The drop has rinsed a bubble, reached the floor or lived its time.
  static void end(engine::GameObject& drop);

  void onEnable() override;
  void onPhysicsStep() override;

private:
  float age_ = 0;
  float speed_ = 0;
};

}  // namespace game
