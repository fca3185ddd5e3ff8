#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

// Keeps every running routine of a world and resumes each when its wait is over.
// A routine's frame is destroyed, never resumed, once it is stopped. A slot holds the routine
// that was started; the routines it awaits run inside it, and the innermost one's wait counts.
class RoutineScheduler {
public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once; answers a handle that is already finished when the
  // routine never suspended.
  RoutineHandle start(Component& owner, Routine routine, std::string name);
  void stop(RoutineHandle handle);
  void stop(const Component& owner, std::string_view name);
  void stopAll(const Component& owner);
  bool isRunning(RoutineHandle handle) const;
  bool isRunning(const Component& owner, std::string_view name) const;
  size_t runningCount() const;

  void resumeAfterPhysicsStep();
  void resumeFrameWaits();
  void resumeEndOfFrame();

private:
  struct Slot {
    Routine::Handle frame;
    const Component* owner = nullptr;
    std::string name;
    uint64_t id = 0;
    double target = 0;
    uint64_t issuedFrame = 0;
    uint64_t issuedStep = 0;
    bool executing = false;
    bool cancelled = false;
    bool live() const { return frame && !cancelled; }
  };

  static const WaitState& waitOf(const Slot& slot);
  void step(size_t index);
  void stamp(Slot& slot);
  void cancel(Slot& slot);
  bool due(const Slot& slot) const;
  template <class Pred>
  void resumeWhere(Pred pred);
  void compact();

  const Time& time_;
  std::vector<Slot> slots_;
  uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace engine
