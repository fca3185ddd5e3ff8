/*
 * Holds a clip's data and maps the time a state has run to a position inside the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationCurve> curves,
                             std::vector<ClipEvent> events)
    : name_(std::move(name)), length_(length), loop_(loop), curves_(std::move(curves)), events_(std::move(events)) {}

float AnimationClip::localTime(double stateTime) const {
  // With a length of 2, a state time of 5 gives 1.
  if (loop_) return float(std::fmod(stateTime, double(length_)));
  return float(std::min(stateTime, double(length_)));
}

}  // namespace engine
