#pragma once
#include <cstddef>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Box2D reports contacts from inside its step, where the world must not change; this queue
// keeps them and hands them to the game's components after the step. Contacts that end
// outside a step (a collider switched off) are delivered at once, while both sides exist.
// Buffers are kept between steps, so a steady scene allocates nothing.
class ContactEvents2D : public b2ContactListener {
public:
  // A step that reports more contacts than any before would grow the queue mid-frame.
  ContactEvents2D() { events_.reserve(64); }
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void setStepping(bool stepping) { stepping_ = stepping; }
  void setUnitsPerMetre(float units) { unitsPerMetre_ = units; }
  // Delivers what the last step queued, in the order Box2D reported it.
  void deliver();
  // Drops queued events of a collider that leaves the world.
  void forget(const Collider2D& collider);

private:
  struct Event {
    bool begin;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    Vec2 normal;       // from a to b
    Vec2 relativeVelocity;  // b's minus a's, world units per second
    bool live;
  };

  void record(b2Contact* contact, bool begin);
  void dispatch(size_t index);
  void notify(Collider2D& receiver, Collider2D& other, size_t index, bool sideA);

  std::vector<Event> events_;
  size_t next_ = 0;
  float unitsPerMetre_ = 1;
  bool stepping_ = false;
  bool delivering_ = false;
};

}  // namespace engine
