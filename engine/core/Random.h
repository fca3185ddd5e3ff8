#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Seeded pseudo-random source (xoshiro128**). Only integer arithmetic of our own is used,
// so one seed gives the same sequence with every compiler and standard library; replays
// and tests rely on that.
class Random {
public:
  explicit Random(uint64_t seed);
  void reseed(uint64_t seed);

  // Next 32 raw bits.
  uint32_t nextBits();
  // Uniform in [min, maxExclusive); answers min when the range is empty.
  int range(int min, int maxExclusive);
  // Uniform between the two ends, both of which can be drawn; the ends may come in either order.
  float range(float min, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  float value();

  // The process-wide source the game draws from; main thread only.
  static Random& shared();
  static void seedShared(uint64_t seed);

  // Seed of the shared source until seedShared is called, so unseeded runs repeat too.
  static constexpr uint64_t defaultSeed = 0x5eed'c0de'2024ULL;

private:
  std::array<uint32_t, 4> state_{};
};

}  // namespace engine
