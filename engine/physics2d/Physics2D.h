#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics2d/Collider2DPicker.h"
#include "engine/physics2d/ContactEvents2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class World;

// The 2D physics of a world: one Box2D world stepped at every fixed physics step, with the
// contact and trigger events of the step delivered to the components right after it.
//
// Games work in their own units (scene units, or UI pixels for games laid out on the
// canvas); Box2D is tuned for moving bodies of 0.1 to 10 metres. `unitsPerMetre` says how
// many game units make a metre: every position, size, velocity and force crosses the
// boundary through it, so a game at 100 units per metre sees the same physics as one at 1.
// Creating it also gives the world's Input a picker for 2D colliders.
class Physics2D : public System {
public:
  static constexpr size_t kReservedBodies = 128;

  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  float unitsPerMetre() const { return unitsPerMetre_; }
  // Refused with a log line once bodies exist or when not positive: the scale is a scene's
  // choice, made before its first body.
  void setUnitsPerMetre(float units);
  // World units per second squared; (0, -9.81) by default.
  Vec2 gravity() const { return gravity_; }
  void setGravity(Vec2 gravity);

  // The enabled collider containing a world point (triggers included), or null.
  Collider2D* overlapPoint(Vec2 point) const;
  // A hash of every body's position, turn and velocities, for determinism checks.
  uint64_t stateHash() const;
  size_t bodyCount() const;

  void physicsStep() override;

  // Called by the components as they are switched on and off.
  b2Body* addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void attach(Collider2D& collider);
  void detach(Collider2D& collider);
  // Builds the collider's shape again after a change of size, offset or scale; nothing for a
  // collider that is switched off.
  void rebuild(Collider2D& collider);
  float toMetres(float units) const { return units / unitsPerMetre_; }
  float toUnits(float metres) const { return metres * unitsPerMetre_; }

private:
  struct OwnBody {
    Collider2D* collider;
    bool moving;
  };
  void pullTransforms();
  void pushTransforms();
  void followTransform(OwnBody& own);
  void reattachAround(Rigidbody2D* leaving);
  void build(Collider2D& collider);
  void unbuild(Collider2D& collider);

  std::unique_ptr<b2World> world_;
  ContactEvents2D contacts_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<OwnBody> ownBodies_;
  Collider2DPicker picker_;
  int removing_ = 0;  // nesting of collider removals
  float unitsPerMetre_ = 1;
  Vec2 gravity_{0, -9.81f};
};

}  // namespace engine
