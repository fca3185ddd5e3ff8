#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// A compact form of a parsed controller, so a later run can skip the JSON. Reading checks what
// the animator relies on and the JSON reader sees to: every index within its list, known
// kinds, conditions that fit their parameter, finite numbers, positive clip lengths, keys and
// events in time order. A cache file's bytes are never trusted beyond that.
class ControllerBinary {
public:
  // Part of the kept files' key: raised whenever the layout below changes.
  static constexpr int kFormat = 1;

  static std::vector<std::uint8_t> encode(const AnimatorController& controller);
  // None when the bytes are not a whole, sound controller of this format.
  static std::optional<AnimatorController> decode(std::span<const std::uint8_t> bytes, std::string name);
};

}  // namespace engine
