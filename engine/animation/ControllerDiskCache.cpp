/*
 * Keeps encoded controllers on disk through CheckedCacheFile, with ControllerBinary converting
 * both ways, and reports an absent or refused file as nullopt.
 */
#include "engine/animation/ControllerDiskCache.h"

#include "engine/animation/ControllerBinary.h"
#include "engine/resources/CheckedCacheFile.h"

namespace engine {
namespace {

constexpr std::string_view kSuffix = ".controller";
// Far above the binary form of the largest controller JSON the game would read.
constexpr size_t kMostBytes = 64u << 20;

// Source 42 under format 1 gives "controller 1, source 42". Raising kFormat changes every key, so
// files of an older layout are no longer asked for.
std::string keyOf(std::uint64_t source) {
  return "controller " + std::to_string(ControllerBinary::kFormat) + ", source " + std::to_string(source);
}
}  // namespace

ControllerDiskCache::ControllerDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<AnimatorController> ControllerDiskCache::load(std::uint64_t source, std::string name) const {
  const auto stored = CheckedCacheFile::read(folder_, keyOf(source), kSuffix, kMostBytes);
  if (!stored) return std::nullopt;
  return ControllerBinary::decode(*stored, std::move(name));
}

void ControllerDiskCache::store(std::uint64_t source, const AnimatorController& controller) const {
  CheckedCacheFile::write(folder_, keyOf(source), kSuffix, ControllerBinary::encode(controller));
}

}  // namespace engine
