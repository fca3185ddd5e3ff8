#pragma once
#include <string>
#include <vector>

namespace engine {

enum class Interpolation { Linear, Step };

// One key of a curve. A numeric curve uses `value`; a curve of names (sprite swaps) uses
// `name` and always holds each key until the next one.
struct Keyframe {
  float time = 0;
  float value = 0;
  std::string name;
  // How the stretch from this key to the next one is filled.
  Interpolation interpolation = Interpolation::Linear;
  bool operator==(const Keyframe&) const = default;
};

// The values one property of one part takes over the time of a clip.
class AnimationCurve {
public:
  // Keys must be sorted by time and there must be at least one (the reader checks both).
  AnimationCurve(std::string path, std::string property, std::vector<Keyframe> keys, bool named);

  // Child path below the animator's object ("" for the object itself) and property name.
  const std::string& path() const { return path_; }
  const std::string& property() const { return property_; }
  bool named() const { return named_; }

  // Before the first key the first value holds, after the last key the last one.
  float valueAt(float time, bool stepped = false) const;
  const std::string& nameAt(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool operator==(const AnimationCurve&) const = default;

private:
  // The last key at or before `time` (the first key when time comes before it).
  size_t keyAt(float time) const;

  std::string path_;
  std::string property_;
  std::vector<Keyframe> keys_;
  bool named_;
};

}  // namespace engine
