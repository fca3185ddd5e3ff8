#include "engine/physics2d/ContactEvents2D.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

void ContactEvents2D::BeginContact(b2Contact* contact) { record(contact, true); }
void ContactEvents2D::EndContact(b2Contact* contact) { record(contact, false); }

void ContactEvents2D::record(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = colliderOf(fa);
  Collider2D* b = colliderOf(fb);
  if (!a || !b) return;
  Event e{begin, fa->IsSensor() || fb->IsSensor(), a, b, {}, {}, true};
  if (!e.trigger && begin) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    e.normal = {manifold.normal.x, manifold.normal.y};
  }
  b2Vec2 rv = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
  e.relativeVelocity = {rv.x * unitsPerMetre_, rv.y * unitsPerMetre_};
  events_.push_back(e);
}

void ContactEvents2D::forget(const Collider2D& collider) {
  for (Event& e : events_)
    if (e.a == &collider || e.b == &collider) e.live = false;
}

// Handlers may switch colliders off, which queues more events; they are delivered in this
// same loop, while every collider they name still exists.
void ContactEvents2D::deliver() {
  if (stepping_ || delivering_) return;
  delivering_ = true;
  for (next_ = 0; next_ < events_.size(); ++next_) dispatch(next_);
  events_.clear();
  next_ = 0;
  delivering_ = false;
}

void ContactEvents2D::dispatch(size_t i) {
  if (!events_[i].live) return;
  Collider2D& a = *events_[i].a;
  Collider2D& b = *events_[i].b;
  notify(a, b, i, true);
  notify(b, a, i, false);
}

// The collider's own object hears of the contact, and so does the body's object when the
// collider sits on a child of it.
void ContactEvents2D::notify(Collider2D& receiver, Collider2D& other, size_t i, bool sideA) {
  GameObject* objects[2] = {&receiver.gameObject(), nullptr};
  if (Rigidbody2D* rb = receiver.attachedRigidbody(); rb && &rb->gameObject() != objects[0])
    objects[1] = &rb->gameObject();
  for (GameObject* object : objects) {
    if (!object) continue;
    for (size_t k = 0; k < object->components().size(); ++k) {
      const Event e = events_[i];  // a copy: handlers may add events and move the queue
      if (!e.live) return;
      Component& c = *object->components()[k];
      if (!c.isActiveAndEnabled()) continue;
      if (e.trigger) {
        e.begin ? c.onTriggerEnter2D(other) : c.onTriggerExit2D(other);
        continue;
      }
      float sign = sideA ? 1.f : -1.f;
      Collision2D hit{&other, &receiver, {e.normal.x * sign, e.normal.y * sign},
                      {e.relativeVelocity.x * sign, e.relativeVelocity.y * sign}};
      e.begin ? c.onCollisionEnter2D(hit) : c.onCollisionExit2D(hit);
    }
  }
}

}  // namespace engine
