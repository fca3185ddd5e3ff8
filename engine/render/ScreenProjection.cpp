/*
 * Projects world points through a camera and flips them to top-left pixels;
 * ScreenProjection::toScreen is the step the other methods build on.
 */
#include "engine/render/ScreenProjection.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

Vec2 ScreenProjection::toScreen(Vec3 world) const {
  const Vec3 p = camera_.worldToScreenPoint(world);
  return {p.x, float(Screen::height()) - p.y};
}

float ScreenProjection::pixelsPerUnit(Vec3 world) const {
  const Vec3 right = camera_.transform().right();
  // Steps along the camera's right axis, which keeps the second point at the same depth.
  return (toScreen(world + right) - toScreen(world)).length();
}

// Three projected corners give centre, size and angle. With alongX (100, 0) and alongY (0, -50)
// the cross product is -5000, so unmirrored; a negative y scale makes alongY (0, 50) and the
// product 5000, so mirrored.
ScreenQuad ScreenProjection::quad(const Transform& transform, Vec2 localCenter, Vec2 localSize) const {
  const Vec2 half = localSize * 0.5f;
  const Vec2 corner = toScreen(transform.transformPoint({localCenter.x - half.x, localCenter.y - half.y, 0}));
  const Vec2 alongX = toScreen(transform.transformPoint({localCenter.x + half.x, localCenter.y - half.y, 0})) - corner;
  const Vec2 alongY = toScreen(transform.transformPoint({localCenter.x - half.x, localCenter.y + half.y, 0})) - corner;
  ScreenQuad q;
  q.center = corner + (alongX + alongY) * 0.5f;
  q.size = {alongX.length(), alongY.length()};
  q.angle = std::atan2(alongX.y, alongX.x) * 180 / std::numbers::pi_v<float>;
  // Unmirrored, local up runs up the screen: a quarter turn anticlockwise (on a y-down
  // screen) from local x.
  q.mirrored = alongX.x * alongY.y - alongX.y * alongY.x > 0;
  return q;
}

ScreenQuad ScreenProjection::square(Vec3 world, float size) const {
  const float side = size * pixelsPerUnit(world);
  return {toScreen(world), {side, side}, 0, false};
}

}  // namespace engine
