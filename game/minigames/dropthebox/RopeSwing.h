#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// The rope's swing about its top, restarting from the middle each time the rope is shown, so
// every play begins alike. Part pendulum, part even sweep: the rope never quite stops at the
// ends, so its turned picture changes every frame and no turned copy is made for a moment's
// use. The hook keeps the hanging box upright, as a hook on a pivot does.
class RopeSwing : public engine::Component {
public:
  float amplitude = 18;  // degrees either side
  float period = 2.6f;   // seconds for a swing there and back
  engine::Transform* hook = nullptr;

  float phase() const { return elapsed_; }
  void onEnable() override { elapsed_ = 0; }
  void onUpdate() override;

private:
  float elapsed_ = 0;
};

}  // namespace game
