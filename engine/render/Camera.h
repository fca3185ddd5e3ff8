#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// A view of the world. It looks along its transform's forward (+z) with the transform's up as
// screen up. Screen points are pixels of the Screen with the origin at the bottom-left corner
// and y growing upward; the z of a screen point is the distance in front of the camera, along
// its forward axis. The aspect ratio is always the Screen's.
class Camera : public Component {
public:
  // Orthographic: half the view's height in world units. Perspective: the vertical field of
  // view in degrees.
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool ortho) { orthographic_ = ortho; }
  float orthographicSize() const { return orthographicSize_; }
  // A size that is not positive is refused with a log line.
  void setOrthographicSize(float halfHeight);
  float fieldOfView() const { return fieldOfView_; }
  // Kept within 0.00001..179 degrees, where the view is still a view.
  void setFieldOfView(float degrees);
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  void setClipPlanes(float nearDistance, float farDistance);
  float aspect() const;

  // (pixel x, pixel y, distance in front) to a world point, and back.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  // The ray from the near plane through the pixel, away from the camera.
  Ray screenPointToRay(Vec2 screen) const;

  // The first enabled camera on an active object tagged "MainCamera", else the first enabled
  // camera at all; none when the world has no camera. The overload without a world asks the
  // current one.
  static Camera* main();
  static Camera* main(const World& world);
  // A new "Main Camera" object, tagged so, `distance` units in front of the z = 0 plane and
  // looking at it orthographically with that half height: how a flat scene is shown.
  static Camera& createFlatMain(World& world, float halfHeight, float distance = 10);

  void onEnable() final;
  void onDisable() final;

private:
  // Half the view's width and height at one unit in front of the camera (perspective), or
  // at any depth (orthographic).
  Vec2 halfExtentPerDepth() const;
  // The screen point as -1..1 on both axes, centre at 0.
  Vec2 toViewport(Vec2 screen) const;

  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
};

}  // namespace engine
