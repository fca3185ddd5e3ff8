/*
 * Turns a size in world units into a Box2D polygon fixture, rebuilding it when the size changes.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Box2D needs some area to give a shape mass; a box squashed to nothing keeps a millimetre.
constexpr float kMinHalfMetres = 0.0005f;
}  // namespace

void BoxCollider2D::setSize(Vec2 size) {
  // Written as negated comparisons so that NaN is refused too.
  if (!(size.x > 0) || !(size.y > 0)) {
    Log::warning("BoxCollider2D on '" + gameObject().name() + "': size " + std::to_string(size.x) + " x " +
                 std::to_string(size.y) + " refused, both sides must be positive");
    return;
  }
  size_ = size;
  refresh();
}

b2Fixture* BoxCollider2D::buildFixture(b2Body& body, Vec2 centre, float angle, float metresPerUnit) {
  Vec3 scale = transform().lossyScale();
  // SetAsBox() takes half extents, and fabs keeps a mirrored object's box positive: size 2, scale
  // -3 and 0.01 metres per unit give 0.03.
  float hx = std::max(kMinHalfMetres, std::fabs(size_.x * scale.x) * 0.5f * metresPerUnit);
  float hy = std::max(kMinHalfMetres, std::fabs(size_.y * scale.y) * 0.5f * metresPerUnit);
  b2PolygonShape shape;
  shape.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), angle);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1;
  def.friction = 0.4f;
  // Box2D clones the shape, so the local one may go out of scope.
  return body.CreateFixture(&def);
}

}  // namespace engine
