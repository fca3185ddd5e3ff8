/*
 * Ties a collider's life to the Physics2D system: enabling attaches it, disabling detaches it, and
 * shape changes in between rebuild the fixture.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/b2_fixture.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collision2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void Collider2D::setTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  refresh();
}

void Collider2D::refresh() {
  // Without a fixture there is nothing to rebuild; the new values are just stored.
  if (fixture_) world().system<Physics2D>().rebuild(*this);
}

// The nearest body on this object or up its parents that is in the world.
Rigidbody2D* Collider2D::findRigidbody() const {
  // A Rigidbody2D without a body_ is passed over, and the search goes on upwards.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody2D* rb = t->gameObject().getComponent<Rigidbody2D>(); rb && rb->body_) return rb;
  return nullptr;
}

void Collider2D::onEnable() { world().system<Physics2D>().attach(*this); }

void Collider2D::onDisable() {
  // Uses findSystem() so that disabling doesn't create a physics system just to detach from it.
  if (Physics2D* physics = world().findSystem<Physics2D>()) physics->detach(*this);
}

}  // namespace engine
