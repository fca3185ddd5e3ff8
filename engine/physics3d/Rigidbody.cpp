/*
 * Moves bodies by the pushes gathered between steps. addForce only files each push into one of two
 * sums; integrate later turns both into velocity and displacement and empties them. Enabling and
 * disabling the component adds it to and removes it from Physics3D.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

void Rigidbody::setMass(float mass) {
  // Written as a negation so that NaN is refused too, since mass_ is used as a divisor.
  if (!(mass > 0)) {
    Log::warning("Rigidbody on '" + gameObject().name() + "': mass " + std::to_string(mass) +
                 " refused, it must be positive");
    return;
  }
  mass_ = mass;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    // Divided by the mass at the time of the call, whereas a Force is divided by the mass at the
    // step.
    case ForceMode::Impulse: pendingVelocityChange_ += force / mass_; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
  }
}

void Rigidbody::integrate(float dt) {
  if (isKinematic_) {
    // Dropped, so pushes made while kinematic do not burst out once the body is dynamic again.
    pendingForce_ = pendingVelocityChange_ = Vec3::zero();
    return;
  }
  Vec3 acceleration = pendingForce_ / mass_;
  if (useGravity_) acceleration += kGravity;
  velocity_ += acceleration * dt + pendingVelocityChange_;
  // The floor at zero keeps strong drag from reversing the motion: drag 80 with dt 0.02 gives 1 -
  // 1.6, so the body stops.
  velocity_ = velocity_ * std::max(0.f, 1.f - drag_ * dt);
  pendingForce_ = pendingVelocityChange_ = Vec3::zero();
  transform().translate(velocity_ * dt);
}

void Rigidbody::onEnable() { world().system<Physics3D>().addBody(*this); }

void Rigidbody::onDisable() {
  if (Physics3D* physics = world().findSystem<Physics3D>()) physics->removeBody(*this);
}

}  // namespace engine
