#pragma once
#include "engine/core/Component.h"

namespace game {

// The rope's swing: a pendulum about its top, restarting from the middle each time the rope is
// shown, so every play begins alike.
class RopeSwing : public engine::Component {
public:
  float amplitude = 18;  // degrees either side
  float period = 2.6f;   // seconds for a swing there and back

  float phase() const { return elapsed_; }
  void onEnable() override { elapsed_ = 0; }
  void onUpdate() override;

private:
  float elapsed_ = 0;
};

}  // namespace game
