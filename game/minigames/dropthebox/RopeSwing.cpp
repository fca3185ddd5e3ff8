#include "game/minigames/dropthebox/RopeSwing.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kEvenShare = 0.45f;  // of the sweep at an even speed
}  // namespace

void RopeSwing::onUpdate() {
  elapsed_ = std::fmod(elapsed_ + time().deltaTime(), period);
  const float wave = std::sin(2 * std::numbers::pi_v<float> * elapsed_ / period);
  const float even = std::asin(wave) * 2 / std::numbers::pi_v<float>;  // the same swing at an even speed
  const float angle = amplitude * ((1 - kEvenShare) * wave + kEvenShare * even);
  transform().setLocalEulerAngles({0, 0, angle});
  if (hook) hook->setLocalEulerAngles({0, 0, -angle});
}

}  // namespace game
