#include "game/base/Spinner.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game::scenes {

// Kept as an angle of our own, so a long run does not pile rounding up in the rotation.
void Spinner::onUpdate() {
  angle_ = std::fmod(angle_ + degreesPerSecond_ * world().time().deltaTime() + 360.f, 360.f);
  const float shown = stepDegrees_ > 0 ? std::round(angle_ / stepDegrees_) * stepDegrees_ : angle_;
  transform().setLocalEulerAngles({0, 0, shown});
}

}  // namespace game::scenes
