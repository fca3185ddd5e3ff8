#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t splitMix64(uint64_t& counter) {
  uint64_t z = (counter += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr uint32_t rotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Largest 24-bit value: every 24-bit integer is exact in a float, so dividing by it
// reaches both 0 and exactly 1.
constexpr float kUnitSteps = 16777215.0f;

}  // namespace

Random::Random(uint64_t seed) { reseed(seed); }

void Random::reseed(uint64_t seed) {
  // SplitMix64 is a bijection of its counter, so two successive outputs are never both
  // zero and the state can never be the all-zero one xoshiro cannot leave.
  uint64_t counter = seed;
  const uint64_t low = splitMix64(counter);
  const uint64_t high = splitMix64(counter);
  state_ = {uint32_t(low), uint32_t(low >> 32), uint32_t(high), uint32_t(high >> 32)};
}

uint32_t Random::nextBits() {
  const uint32_t result = rotateLeft(state_[1] * 5u, 7) * 9u;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotateLeft(state_[3], 11);
  return result;
}

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Lemire's multiply-and-reject: unbiased for any span up to 2^32 - 1, no modulo bias.
  const uint32_t span = uint32_t(int64_t(maxExclusive) - int64_t(min));
  uint64_t product = uint64_t(nextBits()) * span;
  if (uint32_t(product) < span) {
    const uint32_t threshold = uint32_t(-span) % span;
    while (uint32_t(product) < threshold) product = uint64_t(nextBits()) * span;
  }
  return int(int64_t(min) + int64_t(product >> 32));
}

float Random::range(float min, float maxInclusive) {
  const float drawn = min + (maxInclusive - min) * value();
  // The blend can land one rounding step outside the ends; keep it inside.
  return std::clamp(drawn, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::value() { return float(nextBits() >> 8) / kUnitSteps; }

Random& Random::shared() {
  static Random source(defaultSeed);
  return source;
}

void Random::seedShared(uint64_t seed) { shared().reseed(seed); }

}  // namespace engine
