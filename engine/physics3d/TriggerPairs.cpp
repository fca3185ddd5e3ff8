#include "engine/physics3d/TriggerPairs.h"

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ShapeQueries.h"

namespace engine {
namespace {
bool involves(const auto& pair, const Collider& c) { return pair.a == &c || pair.b == &c; }

bool before(const auto& p, const auto& q) {
  return std::tie(p.serialA, p.serialB) < std::tie(q.serialA, q.serialB);
}

// Room for a busy room's overlaps (a shower's drops on the foam, say) from the first step, so
// the lists do not grow to their peak during play.
constexpr size_t kPairsReady = 128;
}  // namespace

TriggerPairs::TriggerPairs() {
  overlaps_.reserve(kPairsReady);
  current_.reserve(kPairsReady);
  events_.reserve(2 * kPairsReady);
}

void TriggerPairs::update(const std::vector<Entry>& colliders) {
  findOverlaps(colliders);
  diffWithLastStep();
  deliverEvents();
}

// Walks i < j over a list in serial order, so the pairs come out sorted.
void TriggerPairs::findOverlaps(const std::vector<Entry>& colliders) {
  current_.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    const Entry& x = colliders[i];
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      const Entry& y = colliders[j];
      if (!x.collider->isTrigger() && !y.collider->isTrigger()) continue;
      if (&x.collider->gameObject() == &y.collider->gameObject()) continue;  // never with itself
      if (shapes::overlaps(x.shape, y.shape)) current_.push_back({x.collider, y.collider, x.serial, y.serial});
    }
  }
}

// Both lists are sorted, so one merge tells new, kept and ended overlaps apart.
void TriggerPairs::diffWithLastStep() {
  events_.clear();
  nextEvent_ = 0;
  size_t i = 0, j = 0;
  while (i < overlaps_.size() || j < current_.size()) {
    if (j == current_.size() || (i < overlaps_.size() && before(overlaps_[i], current_[j])))
      events_.push_back({Kind::Exit, overlaps_[i++], true});
    else if (i == overlaps_.size() || before(current_[j], overlaps_[i]))
      events_.push_back({Kind::Enter, current_[j++], true});
    else {
      events_.push_back({Kind::Stay, current_[j++], true});
      ++i;
    }
  }
  overlaps_.swap(current_);
}

void TriggerPairs::deliverEvents() {
  while (nextEvent_ < events_.size()) {
    const Event& e = events_[nextEvent_++];
    if (e.live) deliver(e.kind, e.pair, &e);
  }
  events_.clear();
  nextEvent_ = 0;
}

void TriggerPairs::forget(const Collider& collider) {
  for (size_t i = 0; i < overlaps_.size();) {
    if (!involves(overlaps_[i], collider)) {
      ++i;
      continue;
    }
    Pair ended = overlaps_[i];
    overlaps_.erase(overlaps_.begin() + std::ptrdiff_t(i));
    if (cancelPending(ended)) {
      deliver(Kind::Exit, ended, nullptr);
      i = 0;  // the handlers may have ended other overlaps meanwhile
    }
  }
}

// Drops the pair's events of this step that are still to come (or under way). False when its
// enter had not been delivered yet: then nobody heard of the overlap and no exit is due.
bool TriggerPairs::cancelPending(const Pair& pair) {
  bool entered = true;
  for (size_t k = 0; k < events_.size(); ++k) {
    Event& e = events_[k];
    if (!e.live || !(e.pair == pair)) continue;
    if (k >= nextEvent_ && e.kind == Kind::Enter) entered = false;
    e.live = false;
  }
  return entered;
}

void TriggerPairs::deliver(Kind kind, const Pair& pair, const Event* event) {
  notifyObjectOf(*pair.a, *pair.b, kind, event);
  notifyObjectOf(*pair.b, *pair.a, kind, event);
}

// An event cancelled by one handler (its collider was switched off) goes no further.
void TriggerPairs::notifyObjectOf(Collider& receiver, Collider& other, Kind kind, const Event* event) {
  GameObject& object = receiver.gameObject();
  for (size_t i = 0; i < object.components().size(); ++i) {
    if (event && !event->live) return;
    Component& c = *object.components()[i];
    if (!c.isActiveAndEnabled()) continue;
    switch (kind) {
      case Kind::Enter: c.onTriggerEnter(other); break;
      case Kind::Stay: c.onTriggerStay(other); break;
      case Kind::Exit: c.onTriggerExit(other); break;
    }
  }
}

}  // namespace engine
