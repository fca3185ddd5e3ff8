#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Operations.h"

namespace engine {

// At `time` seconds into the clip, the operation is called on the animator's object.
struct ClipEvent {
  float time = 0;
  std::string operation;
  OpArg arg;
  bool operator==(const ClipEvent&) const = default;
};

// A timed piece of animation: curves for the parts it moves and events along the way.
class AnimationClip {
public:
  // Length must be positive; events sorted by time (the reader sees to both).
  AnimationClip(std::string name, float length, bool loop, std::vector<AnimationCurve> curves,
                std::vector<ClipEvent> events);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  const std::vector<ClipEvent>& events() const { return events_; }

  // Where in the clip a state stands after playing `stateTime` seconds: a looping clip
  // wraps, another one holds its last pose.
  float localTime(double stateTime) const;
  bool operator==(const AnimationClip&) const = default;

  // Calls fn(event) for every event the state's time passed while moving from `from` to
  // `to` (seconds since the state began), in order, once per pass: a looping clip passes
  // its events again on every loop. `from` itself counts only when includeStart is set,
  // so an event on the boundary between two frames fires once.
  template <class Fn>
  void forEachEventPassed(double from, double to, bool includeStart, Fn&& fn) const {
    auto passed = [&](double t) { return (includeStart ? t >= from : t > from) && t <= to; };
    if (!loop_) {
      for (const ClipEvent& e : events_)
        if (passed(e.time)) fn(e);
      return;
    }
    for (double loop = std::floor(from / length_), last = std::floor(to / length_); loop <= last; ++loop)
      for (const ClipEvent& e : events_)
        if (passed(loop * length_ + e.time)) fn(e);
  }

private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationCurve> curves_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
