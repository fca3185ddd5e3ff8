#include "game/minigames/dropthebox/RopeSwing.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RopeSwing::onUpdate() {
  elapsed_ = std::fmod(elapsed_ + time().deltaTime(), period);
  const float angle = amplitude * std::sin(2 * std::numbers::pi_v<float> * elapsed_ / period);
  transform().setLocalEulerAngles({0, 0, angle});
}

}  // namespace game
