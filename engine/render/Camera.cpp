/*
 * Converts between screen pixels and world points, and finds a world's main camera. Both
 * directions share halfExtentPerDepth, so they stay inverse to each other: pixels become -1..1
 * coordinates, are scaled to the view's extent at a depth, then turned and moved by the transform.
 * Enabled cameras of all worlds sit in one list, which onEnable and onDisable keep current and
 * main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
// Enabled cameras in the order they were switched on; a handful at most.
std::vector<Camera*>& enabledCameras() {
  // The pointers are not owned; onDisable must take a camera out before it dies.
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::setOrthographicSize(float halfHeight) {
  // Written as a negated test so that NaN is refused too.
  if (!(halfHeight > 0)) {
    Log::warning("Camera on '" + gameObject().name() + "': orthographic size " + std::to_string(halfHeight) +
                 " refused");
    return;
  }
  orthographicSize_ = halfHeight;
}

void Camera::setFieldOfView(float degrees) {
  // Tested apart because std::clamp would let NaN through.
  if (std::isnan(degrees)) {
    Log::warning("Camera on '" + gameObject().name() + "': field of view NaN refused");
    return;
  }
  fieldOfView_ = std::clamp(degrees, 1e-5f, 179.f);
}

void Camera::setClipPlanes(float nearDistance, float farDistance) {
  if (!(nearDistance > 0) || !(farDistance > nearDistance)) {
    Log::warning("Camera on '" + gameObject().name() + "': clip planes " + std::to_string(nearDistance) + ".." +
                 std::to_string(farDistance) + " refused");
    return;
  }
  near_ = nearDistance;
  far_ = farDistance;
}

float Camera::aspect() const { return Screen::aspect(); }

Vec2 Camera::halfExtentPerDepth() const {
  // The tangent of half the angle: 60 degrees gives tan 30, about 0.577 units up per unit of
  // depth.
  float halfHeight = orthographic_ ? orthographicSize_
                                   : std::tan(fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.f);
  return {halfHeight * aspect(), halfHeight};
}

Vec2 Camera::toViewport(Vec2 screen) const {
  // On a screen 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5, halfway from centre to right
  // edge.
  return {screen.x / float(Screen::width()) * 2.f - 1.f, screen.y / float(Screen::height()) * 2.f - 1.f};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec2 v = toViewport({screen.x, screen.y});
  Vec2 half = halfExtentPerDepth();
  float spread = orthographic_ ? 1.f : screen.z;  // a perspective view widens with depth
  Vec3 local{v.x * half.x * spread, v.y * half.y * spread, screen.z};
  return transform().position() + transform().rotation().rotate(local);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  // The inverse rotation brings the offset into camera axes, where z is the distance in front.
  Vec3 local = transform().rotation().inverse().rotate(world - transform().position());
  Vec2 half = halfExtentPerDepth();
  float spread = orthographic_ ? 1.f : local.z;
  // A point in the camera's own plane has no perspective image; keep it finite.
  if (std::abs(spread) < 1e-12f) spread = 1e-12f;
  Vec2 v{local.x / (half.x * spread), local.y / (half.y * spread)};
  // Behind a perspective camera the negative spread mirrors x and y, so callers need the sign of
  // the returned z to tell.
  return {(v.x + 1.f) * 0.5f * float(Screen::width()), (v.y + 1.f) * 0.5f * float(Screen::height()), local.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  Vec3 start = screenToWorldPoint({screen.x, screen.y, near_});
  // Orthographic rays run parallel; perspective ones fan out from the camera's position, and a
  // positive near distance keeps that difference from being zero.
  Vec3 direction = orthographic_ ? transform().forward() : (start - transform().position()).normalized();
  return {start, direction};
}

Camera& Camera::createFlatMain(World& world, float halfHeight, float distance) {
  GameObject& object = world.createObject("Main Camera");
  object.setTag("MainCamera");
  object.transform().setPosition({0, 0, -distance});
  auto& camera = object.addComponent<Camera>();
  camera.setOrthographic(true);
  camera.setOrthographicSize(halfHeight);
  return camera;
}

Camera* Camera::main() {
  World* world = World::current();
  return world ? main(*world) : nullptr;
}

Camera* Camera::main(const World& world) {
  Camera* firstAny = nullptr;
  for (Camera* c : enabledCameras()) {
    // The list is shared, so other worlds' cameras are passed over.
    if (&c->world() != &world) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    // Remembered only as a fallback; a tagged camera later in the list still wins.
    if (!firstAny) firstAny = c;
  }
  return firstAny;
}

void Camera::onEnable() { enabledCameras().push_back(this); }
void Camera::onDisable() { std::erase(enabledCameras(), this); }

}  // namespace engine
