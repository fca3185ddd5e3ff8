/*
 * Keeps a body's settings in fields and mirrors them into its Box2D body while one exists.
 * Enabling has Physics2D create the body from those fields, and disabling removes it again. While
 * the body exists its own velocities are the true ones, so the getters read them from Box2D and
 * convert metres to world units and radians to degrees.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <string>

#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

namespace {
constexpr float kRadPerDeg = 0.017453292f;
constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};

Physics2D& physicsOf(const Component& c) { return c.world().system<Physics2D>(); }
}  // namespace

void Rigidbody2D::setBodyType(BodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(kTypes[int(type)]);
  // Box2D recomputes the mass from the shapes when the type changes, so the set mass must be
  // applied again afterwards.
  applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
  // Written as a negated test so that NaN is refused too.
  if (!(mass > 0)) {
    Log::warning("Rigidbody2D on '" + gameObject().name() + "': mass " + std::to_string(mass) +
                 " refused, it must be positive");
    return;
  }
  mass_ = mass;
  applyMass();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const Physics2D& p = physicsOf(*this);
  b2Vec2 v = body_->GetLinearVelocity();
  return {p.toUnits(v.x), p.toUnits(v.y)};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  if (!body_) return;
  const Physics2D& p = physicsOf(*this);
  body_->SetLinearVelocity(b2Vec2(p.toMetres(v.x), p.toMetres(v.y)));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() / kRadPerDeg : angularVelocity_; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadPerDeg);
}

// Forces in world units scale into Box2D like positions: mass stays in kilograms.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  // Without a body the force is dropped, not kept for later. At 100 units per metre, a force of
  // 500 on 1 kg reaches Box2D as 5 N and accelerates the body by 500 units/s².
  if (!body_) return;
  const Physics2D& p = physicsOf(*this);
  b2Vec2 f(p.toMetres(force.x), p.toMetres(force.y));
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(f, true);
  else
    body_->ApplyForceToCenter(f, true);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) {
    Vec3 p = transform().position();
    return {p.x, p.y};
  }
  const Physics2D& p = physicsOf(*this);
  return {p.toUnits(body_->GetPosition().x), p.toUnits(body_->GetPosition().y)};
}

// Box2D derives mass from the shapes' area; the body's mass is a setting of its own here, so
// every change of shape puts it back, with the turning inertia scaled alike.
void Rigidbody2D::applyMass() {
  if (!body_ || type_ != BodyType2D::Dynamic) return;
  b2MassData data;
  body_->GetMassData(&data);
  // With a shape-derived mass of 4 and a set mass of 2 the ratio is 0.5, which halves the inertia;
  // a zero mass leaves the inertia unscaled.
  float ratio = data.mass > 0 ? mass_ / data.mass : 1;
  data.I *= ratio;
  data.mass = mass_;
  body_->SetMassData(&data);
}

void Rigidbody2D::onEnable() { physicsOf(*this).addBody(*this); }

void Rigidbody2D::onDisable() {
  Physics2D* physics = world().findSystem<Physics2D>();
  if (!physics || !body_) return;
  // Saved before removeBody clears body_, since the getters read the live body; addBody starts the
  // next body with these values.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  physics->removeBody(*this);
}

}  // namespace engine
