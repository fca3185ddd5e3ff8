#include "engine/resources/ContentHash.h"

#include <array>
#include <cstring>

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier1 = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kMultiplier2 = 0xC2B2AE3D27D4EB4Full;
constexpr size_t kLanes = 4;

std::uint64_t rotateLeft(std::uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

std::uint64_t mix(std::uint64_t h, std::uint64_t word) { return rotateLeft(h ^ (word * kMultiplier2), 31) * kMultiplier1; }

std::uint64_t wordAt(const std::uint8_t* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Every input bit reaches every output bit.
std::uint64_t finish(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}
}  // namespace

// Four independent lanes of eight bytes, so the multiplications overlap: a picture of a few
// megabytes is checked in a fraction of a millisecond.
std::uint64_t contentHash(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
  std::array<std::uint64_t, kLanes> lanes{};
  for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = seed + (lane + 1) * kMultiplier1;
  const std::uint8_t* at = bytes.data();
  size_t left = bytes.size();
  for (; left >= kLanes * 8; left -= kLanes * 8, at += kLanes * 8)
    for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = mix(lanes[lane], wordAt(at + lane * 8));
  std::uint64_t h = bytes.size() * kMultiplier2;
  for (std::uint64_t lane : lanes) h = mix(h, lane);
  for (; left >= 8; left -= 8, at += 8) h = mix(h, wordAt(at));
  std::uint64_t tail = 0;
  if (left > 0) std::memcpy(&tail, at, left);
  return finish(mix(h, tail));
}

}  // namespace engine
