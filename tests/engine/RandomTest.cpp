/*
 * Checks the seeded generator through its results alone. Equal seeds must give equal streams,
 * reseeding must start a stream again, and the shared source must follow the same stream as a
 * private object with that seed. The integer range leaves out its upper end while the float range
 * can reach both ends. Seeds are fixed, so a failure repeats on the next run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Seeds whose first draw is the lowest / highest 24-bit step, found by search; they pin
// that both ends of the float ranges are reachable.
constexpr uint64_t kSeedDrawingZero = 3054910;
constexpr uint64_t kSeedDrawingOne = 19333426;

// Draws advance the generator passed in, so a second call carries on from where the first stopped
// unless the caller reseeds in between.
std::vector<uint32_t> firstBits(Random& random, int count) {
  std::vector<uint32_t> bits;
  for (int i = 0; i < count; ++i) bits.push_back(random.nextBits());
  return bits;
}

TEST(Random, SameSeedGivesSameSequence) {
  Random a(12345);
  Random b(12345);
  EXPECT_EQ(firstBits(a, 64), firstBits(b, 64));
}

TEST(Random, DifferentSeedsDiffer) {
  Random a(1);
  Random b(2);
  EXPECT_NE(firstBits(a, 8), firstBits(b, 8));
}

TEST(Random, SequenceIsFixedAcrossMachines) {
  // Recorded once; a change here breaks every stored replay seed.
  Random random(42);
  EXPECT_EQ(firstBits(random, 4), (std::vector<uint32_t>{0x69e85a2a, 0xf843fad0, 0x0105185f, 0x8a1f1ea6}));
}

TEST(Random, ReseedRestartsTheSequence) {
  Random random(99);
  const auto first = firstBits(random, 16);
  random.reseed(99);
  EXPECT_EQ(firstBits(random, 16), first);
}

TEST(Random, ZeroSeedStillProducesVariedOutput) {
  Random random(0);
  const auto bits = firstBits(random, 32);
  // More than 30 distinct values out of 32 leaves room for a single repeat; a generator stuck on a
  // zero state would give just one.
  EXPECT_GT(std::set<uint32_t>(bits.begin(), bits.end()).size(), 30u);
}

TEST(RandomIntRange, MaxIsExclusiveAndEveryValueIsDrawn) {
  Random random(2024);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int drawn = random.range(-2, 5);
    ASSERT_GE(drawn, -2);
    ASSERT_LT(drawn, 5);
    seen.insert(drawn);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3, 4}));
}

TEST(RandomIntRange, EmptyOrInvertedRangeGivesMin) {
  Random random(5);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.range(3, 3), 3);
    EXPECT_EQ(random.range(3, -7), 3);
    // The difference between these ends does not fit in an int, so the inverted case has to be
    // recognised without subtracting them as ints.
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
  }
}

TEST(RandomIntRange, SingleValueRangeAndFullSpanStayInside) {
  Random random(77);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(random.range(8, 9), 8);
    // The span here is 2^32 - 1, too wide for int but not for uint32_t.
    const int wide = random.range(INT_MIN, INT_MAX);
    EXPECT_NE(wide, INT_MAX);
    sawNegative |= wide < 0;
    sawPositive |= wide > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomFloatRange, DrawsStayWithinBothEnds) {
  Random random(31337);
  for (int i = 0; i < 10000; ++i) {
    const float unit = random.value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    const float drawn = random.range(2.5f, 4.0f);
    ASSERT_GE(drawn, 2.5f);
    ASSERT_LE(drawn, 4.0f);
    // Inverted float ends still span an interval, unlike the integer overload, which returns its
    // first argument.
    const float inverted = random.range(1.0f, -1.0f);
    ASSERT_GE(inverted, -1.0f);
    ASSERT_LE(inverted, 1.0f);
  }
}

TEST(RandomFloatRange, BothEndsCanBeDrawn) {
  Random low(kSeedDrawingZero);
  EXPECT_EQ(low.value(), 0.0f);
  // value() has used up the first draw, so the seed is set again to give range() that same draw.
  low.reseed(kSeedDrawingZero);
  EXPECT_EQ(low.range(0.1f, 0.3f), 0.1f);

  Random high(kSeedDrawingOne);
  EXPECT_EQ(high.value(), 1.0f);
  high.reseed(kSeedDrawingOne);
  EXPECT_EQ(high.range(0.1f, 0.3f), 0.3f);
}

TEST(RandomFloatRange, EqualEndsGiveThatValue) {
  Random random(3);
  EXPECT_EQ(random.range(1.25f, 1.25f), 1.25f);
}

TEST(RandomShared, SeedingMakesTheSharedSourceRepeat) {
  Random::seedShared(555);
  const auto first = firstBits(Random::shared(), 8);
  Random::seedShared(555);
  EXPECT_EQ(firstBits(Random::shared(), 8), first);
  Random reference(555);
  EXPECT_EQ(firstBits(reference, 8), first);
}

}  // namespace
}  // namespace engine
