#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
  Force,           // newtons: changes the velocity by force / mass over one step
  Impulse,         // an instant push: velocity change = impulse / mass
  VelocityChange,  // an instant velocity change, whatever the mass
};

// A point mass moved by the physics step: gravity, drag and the forces added since the last
// step. There is no collision response; colliders on the object move with it and raise
// trigger events as usual. A kinematic body is moved only by code.
class Rigidbody : public Component {
public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  float mass() const { return mass_; }
  // A mass that is not positive is refused with a log line.
  void setMass(float mass);
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use) { useGravity_ = use; }
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic) { isKinematic_ = kinematic; }
  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 v) { velocity_ = v; }

  // Takes effect at the next physics step, as the game expects from a body it pushes.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

  // Advances the body by one step of dt seconds and moves its object.
  void integrate(float dt);

  void onEnable() final;
  void onDisable() final;

private:
  Vec3 velocity_{};
  Vec3 pendingForce_{};
  Vec3 pendingVelocityChange_{};
  float mass_ = 1;
  float drag_ = 0;
  bool useGravity_ = true;
  bool isKinematic_ = false;
};

}  // namespace engine
