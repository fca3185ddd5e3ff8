#pragma once
#include <cstddef>
#include <vector>

#include "engine/physics3d/Shapes.h"

namespace engine {

class Collider;

// The overlapping collider pairs of one world, of which at least one is a trigger, and the
// enter / stay / exit events that follow from how the set changes between physics steps.
// Every buffer is kept between steps, so a steady scene allocates nothing.
class TriggerPairs {
public:
  TriggerPairs();
  // A registered collider with its shape for the current step. Serials grow with
  // registration, and the list is kept in serial order.
  struct Entry {
    Collider* collider;
    unsigned serial;
    WorldShape shape;
  };

  // Finds this step's overlaps and delivers the events: enter on the first overlapping step,
  // stay on every later one, exit on the first step apart.
  void update(const std::vector<Entry>& colliders);
  // Ends every overlap of a collider that leaves the world, with exit events to both sides.
  // Safe to call from inside an event handler.
  void forget(const Collider& collider);

private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Collider* a;
    Collider* b;
    unsigned serialA, serialB;  // serialA < serialB; pairs are kept sorted by them
    bool operator==(const Pair& o) const { return serialA == o.serialA && serialB == o.serialB; }
  };
  struct Event {
    Kind kind;
    Pair pair;
    bool live;
  };

  void findOverlaps(const std::vector<Entry>& colliders);
  void diffWithLastStep();
  void deliverEvents();
  bool cancelPending(const Pair& pair);
  void deliver(Kind kind, const Pair& pair, const Event* event);
  void notifyObjectOf(Collider& receiver, Collider& other, Kind kind, const Event* event);

  std::vector<Pair> overlaps_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  size_t nextEvent_ = 0;  // events before this index have started their delivery
};

}  // namespace engine
