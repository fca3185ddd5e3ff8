#pragma once
#include "engine/core/Math.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class Camera;
class Transform;

// Where world rectangles land on the screen through a camera.
class ScreenProjection {
public:
  explicit ScreenProjection(const Camera& camera) : camera_(camera) {}

  // A rectangle in the transform's x-y plane, given by its centre and size in local units.
  ScreenQuad quad(const Transform& transform, Vec2 localCenter, Vec2 localSize) const;
  // An upright square of `size` world units centred on a world point (a particle).
  ScreenQuad square(Vec3 world, float size) const;
  // A world point in top-left pixels.
  Vec2 toScreen(Vec3 world) const;
  // Screen pixels per world unit at that point's depth.
  float pixelsPerUnit(Vec3 world) const;

private:
  const Camera& camera_;
};

}  // namespace engine
