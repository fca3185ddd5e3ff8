/*
 * Drives coroutines from start to end. start puts a routine in a slot and steps it; a step resumes
 * the innermost awaited routine, then either destroys the frame or stamps the slot with the clocks
 * its new wait is measured from. The three resume passes step the slots whose wait is over. A
 * routine may start or stop others while it runs, so step reaches slots by index and emptied ones
 * stay until no step is under way.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RoutineFrames.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are sums of float steps; a wait that lands within this of its target is due.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return routine_frames::take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  routine_frames::giveBack(frame, size);
}

// Returning from here takes the coroutine to its final suspend: step finds a started routine done,
// while an awaited one hands control back to its caller, which goes on.
void Routine::promise_type::unhandled_exception() {
  Log::error("a routine ended with an exception; it was stopped");
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : slots_)
    if (s.frame) s.frame.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine, std::string name) {
  Routine::Handle frame = routine.release();
  if (!frame) return {};
  Slot slot;
  slot.frame = frame;
  slot.owner = &owner;
  slot.name = std::move(name);
  slot.id = nextId_++;
  slots_.push_back(std::move(slot));
  // Read before the step, which may start more routines and so change which slot is last.
  RoutineHandle handle{slots_.back().id};
  step(slots_.size() - 1);
  return handle;
}

void RoutineScheduler::step(size_t index) {
  ++resumeDepth_;
  slots_[index].executing = true;
  Routine::Handle frame = slots_[index].frame;
  Routine::innermost(frame).resume();
  // The vector may have grown while the routine ran: index again.
  Slot& slot = slots_[index];
  slot.executing = false;
  --resumeDepth_;
  if (slot.cancelled || frame.done()) {
    frame.destroy();
    slot.frame = {};
    return;
  }
  stamp(slot);
}

// Needs a slot whose frame still exists, so check live() first.
const WaitState& RoutineScheduler::waitOf(const Slot& slot) { return Routine::innermost(slot.frame).promise().wait; }

void RoutineScheduler::stamp(Slot& slot) {
  const WaitState& w = waitOf(slot);
  slot.issuedFrame = time_.frameCount();
  slot.issuedStep = time_.physicsSteps();
  if (w.kind == WaitKind::Seconds) slot.target = time_.time() + w.seconds;
  if (w.kind == WaitKind::RealSeconds) slot.target = time_.realtime() + w.seconds;
}

void RoutineScheduler::cancel(Slot& slot) {
  if (!slot.frame) return;
  // Only a suspended coroutine may be destroyed, and a routine can stop itself or its owner's
  // routines.
  if (slot.executing) {
    slot.cancelled = true;  // destroyed when it suspends
    return;
  }
  slot.frame.destroy();
  slot.frame = {};
}

void RoutineScheduler::stop(RoutineHandle handle) {
  for (auto& s : slots_)
    if (s.id == handle.id) return cancel(s);
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
  for (auto& s : slots_)
    if (s.owner == &owner && s.live() && s.name == name) cancel(s);
}

void RoutineScheduler::stopAll(const Component& owner) {
  for (auto& s : slots_)
    if (s.owner == &owner) cancel(s);
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  for (const auto& s : slots_)
    if (s.id == handle.id) return s.live();
  return false;
}

bool RoutineScheduler::isRunning(const Component& owner, std::string_view name) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const Slot& s) { return s.owner == &owner && s.live() && s.name == name; });
}

size_t RoutineScheduler::runningCount() const {
  return size_t(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.live(); }));
}

bool RoutineScheduler::due(const Slot& s) const {
  const WaitState& w = waitOf(s);
  // A wait of 0.5 s stamped at 1.0 has target 1.5, and a clock at 1.499995 is within the slack; a
  // wait of 0 still holds until a later frame.
  bool laterFrame = s.issuedFrame < time_.frameCount();
  switch (w.kind) {
    case WaitKind::Seconds: return laterFrame && time_.time() + kTimeSlack >= s.target;
    case WaitKind::RealSeconds: return laterFrame && time_.realtime() + kTimeSlack >= s.target;
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::Until: return laterFrame && (!w.until || w.until());
    // Ids start at 1, so a handle of 0 matches no slot and is due at once.
    case WaitKind::Ended: return !isRunning(RoutineHandle{w.routine});
    default: return false;
  }
}

template <class Pred>
void RoutineScheduler::resumeWhere(Pred pred) {
  // Routines started during the pass lie past count and wait for a later pass; start has already
  // run their first step.
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    Slot& s = slots_[i];
    if (s.live() && !s.executing && pred(s)) step(i);
  }
  // A pass can run inside a step; erasing then would shift the indexes the outer step and pass
  // still use.
  if (resumeDepth_ == 0) compact();
}

void RoutineScheduler::resumeAfterPhysicsStep() {
  resumeWhere([&](const Slot& s) {
    return waitOf(s).kind == WaitKind::PhysicsStep && s.issuedStep < time_.physicsSteps();
  });
}

void RoutineScheduler::resumeFrameWaits() {
  resumeWhere([&](const Slot& s) { return due(s); });
}

void RoutineScheduler::resumeEndOfFrame() {
  resumeWhere([](const Slot& s) { return waitOf(s).kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::compact() {
  std::erase_if(slots_, [](const Slot& s) { return !s.frame; });
}

}  // namespace engine
