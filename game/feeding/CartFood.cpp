#include "game/feeding/CartFood.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void CartFood::onStart() { from_ = transform().position(); }

void CartFood::onUpdate() {
  if (landed()) return;
  elapsed_ += time().deltaTime();
  const float t = std::min(1.f, elapsed_ / kDropSeconds);
  // Up a little first, then down into the cart, like a toss.
  engine::Vec3 at = engine::Vec3::lerp(from_, target, t);
  at.y += 1.2f * t * (1 - t) * 4 * 0.25f;
  transform().setPosition(at);
  const float scale = 1 + (landedScale - 1) * t;
  transform().setLocalScale({scale, scale, 1});
}

}  // namespace game
