/*
 * Samples a curve by binary search for the key at or before a time, then holds or interpolates
 * from it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::string path, std::string property, std::vector<Keyframe> keys, bool named)
    : path_(std::move(path)), property_(std::move(property)), keys_(std::move(keys)), named_(named) {}

size_t AnimationCurve::keyAt(float time) const {
  // The search finds the first key later than time, so of several keys at the same time the last
  // one counts.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  return after == keys_.begin() ? 0 : size_t(after - keys_.begin()) - 1;
}

float AnimationCurve::valueAt(float time, bool stepped) const {
  size_t i = keyAt(time);
  const Keyframe& from = keys_[i];
  // The check for the last key must come before keys_[i + 1] is read below.
  if (stepped || from.interpolation == Interpolation::Step || i + 1 == keys_.size() || time <= from.time)
    return from.value;
  const Keyframe& to = keys_[i + 1];
  float span = to.time - from.time;
  if (span <= 0) return to.value;
  return from.value + (to.value - from.value) * ((time - from.time) / span);
}

const std::string& AnimationCurve::nameAt(float time) const { return keys_[keyAt(time)].name; }

}  // namespace engine
