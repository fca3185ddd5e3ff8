/*
 * Keeps a sprite under a leg and dims it by the leg's height. The start records the offsets, the
 * floor height, the first vertical gap and the colour; each update then places the shadow from
 * them and compares the present gap with the first.
 */
#include "game/character/ShadowScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Touching the floor (no distance at all) is the full shadow, not a division by zero.
float ShadowScript::strength(float start, float distance) {
  if (distance == 0) return 1;
  // With a start of 1, a distance of 1 gives 1.2, clamped to 1; 2 gives 0.7 and 5 gives 0.4.
  return std::clamp(start / distance + 0.2f, 0.f, 1.f);
}

engine::Vec3 ShadowScript::legHere() const {
  const engine::Transform* parent = transform().parent();
  const engine::Vec3 leg = refLeg->position();
  return parent ? parent->inverseTransformPoint(leg) : leg;
}

void ShadowScript::onStart() {
  rend = gameObject().getComponent<engine::SpriteRenderer>();
  if (!refLeg) return;
  const engine::Vec3 own = transform().localPosition(), leg = legHere();
  Ypos = own.y;
  xOffset = own.x - leg.x;
  zOffset = own.z - leg.z;
  initYDistance = std::fabs(own.y - leg.y);
  if (rend) initColor = rend->color();
}

void ShadowScript::onUpdate() {
  if (!refLeg) return;
  const engine::Vec3 leg = legHere();
  transform().setLocalPosition({leg.x + xOffset, Ypos, leg.z + zOffset});
  const float f = strength(initYDistance, std::fabs(Ypos - leg.y));
  // Scales the recorded colour rather than the current one, so the fade does not compound from
  // frame to frame.
  if (rend) rend->setColor({initColor.r * f, initColor.g * f, initColor.b * f, initColor.a * f});
}

}  // namespace game
