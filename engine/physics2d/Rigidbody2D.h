#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D {
  Force,    // world units · kg / s²: acts over the next step
  Impulse,  // world units · kg / s: an instant change of velocity by impulse / mass
};

// A Box2D body moved by the world's Physics2D. Settings made before the body exists (the
// component disabled, the object inactive) are kept and applied when it joins the world.
// Moving the object's transform by code teleports the body at the next step; after each
// step the body's position and turn are written back to the transform (z is kept).
class Rigidbody2D : public Component {
public:
  BodyType2D bodyType() const { return type_; }
  void setBodyType(BodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float mass() const { return mass_; }
  // A mass that is not positive is refused with a log line.
  void setMass(float mass);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  // World units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // The body's position in world units, as of the last step.
  Vec2 position() const;

  void onEnable() final;
  void onDisable() final;

private:
  friend class Physics2D;
  friend class Collider2D;
  void applyMass();

  b2Body* body_ = nullptr;
  BodyType2D type_ = BodyType2D::Dynamic;
  Vec2 velocity_{};
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool freezeRotation_ = false;
  Vec3 written_{};      // the transform position the last step wrote
  float writtenAngle_ = 0;  // and its turn, degrees
};

}  // namespace engine
