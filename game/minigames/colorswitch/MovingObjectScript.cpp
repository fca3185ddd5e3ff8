/*
 * Puts a car at the top when it is shown and lowers it each frame.
 */
#include "game/minigames/colorswitch/MovingObjectScript.h"

#include "engine/core/CsMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/minigames/colorswitch/ColorSwitch.h"

namespace game {

void MovingObjectScript::onEnable() {
  transform().setLocalPosition({0, kStartHeight * ColorSwitch::kWorldPerUi, transform().localPosition().z});
}

void MovingObjectScript::onUpdate() {
  engine::Vec3 at = transform().localPosition();
  // moveTowards stops at 0 without overshooting. At 450 UI units per second the full 1550 would
  // take about 3.4 seconds.
  at.y = engine::cs::moveTowards(at.y, 0, ColorSwitch::s_moveSpeed * ColorSwitch::kWorldPerUi * time().deltaTime());
  transform().setLocalPosition(at);
}

}  // namespace game
