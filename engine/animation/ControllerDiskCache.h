#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Parsed controllers kept between runs, keyed by a fingerprint of their JSON text and the
// binary form's version: an edited controller, a new build's layout or a damaged file is a
// miss, and the JSON is read and kept again.
class ControllerDiskCache {
public:
  explicit ControllerDiskCache(std::filesystem::path folder);

  std::optional<AnimatorController> load(std::uint64_t source, std::string name) const;
  // Best effort: a cache that cannot keep anything only costs the next run its parse.
  void store(std::uint64_t source, const AnimatorController& controller) const;

private:
  std::filesystem::path folder_;
};

}  // namespace engine
