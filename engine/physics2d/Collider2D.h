#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

// A 2D shape in the world's Box2D simulation. It joins the nearest enabled Rigidbody2D on its
// object or a parent; without one it gets a kinematic body of its own that follows its
// transform (moved platforms, walls). A trigger is a Box2D sensor: it reports enter and exit
// but pushes nothing.
class Collider2D : public Component {
public:
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  // The body the collider is attached to, or null when it follows its own transform.
  Rigidbody2D* attachedRigidbody() const { return attachedTo_; }

  void onEnable() final;
  void onDisable() final;

protected:
  Collider2D() = default;
  // Adds this collider's fixture to `body`. `centre` is the shape's centre and `angle` its
  // turn in the body's frame, in metres and radians; `metresPerUnit` converts sizes.
  virtual b2Fixture* buildFixture(b2Body& body, Vec2 centre, float angle, float metresPerUnit) = 0;
  // Rebuilds the fixture after a change of shape.
  void refresh();

private:
  friend class Physics2D;
  Rigidbody2D* findRigidbody() const;

  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // set when no Rigidbody2D carries the collider
  Rigidbody2D* attachedTo_ = nullptr;
  Vec2 offset_{};
  bool isTrigger_ = false;
};

}  // namespace engine
