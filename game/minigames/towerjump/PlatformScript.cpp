/*
 * Slides a platform to x = 0 at its own height; begin needs the platform already placed, as it
 * reads that height.
 */
#include "game/minigames/towerjump/PlatformScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/minigames/towerjump/TowerJumpMain.h"

namespace game {

void PlatformScript::begin() {
  const engine::Vec3 at = transform().position();
  targetPos = {0, at.y, at.z};
  speed = engine::Random::shared().range(TowerJumpMain::minPlatformSpeed, TowerJumpMain::maxPlatformspeed);
  gotToCenter = false;
  // The game over switches this component off, so a reused platform must be switched on again.
  setEnabled(true);
}

void PlatformScript::onUpdate() {
  if (gotToCenter) return;
  const engine::Vec3 at = transform().position();
  const engine::Vec3 to = targetPos - at;
  const float step = speed * time().deltaTime();
  const float distance = to.length();
  // Landing exactly on the target makes the test for 0 below hold, and avoids dividing by a zero
  // distance.
  transform().setPosition(distance <= step ? targetPos : at + to * (step / distance));
  if (transform().position().x == 0) gotToCenter = true;
}

}  // namespace game
