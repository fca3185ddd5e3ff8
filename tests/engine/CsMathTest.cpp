/*
 * Pins down the numeric helpers in engine::cs: rounding, float to int conversion, float
 * formatting, wrapping integer arithmetic, random ranges and interpolation. Most tests walk a
 * table of inputs and expected results, with SCOPED_TRACE naming the failing row. The helpers are
 * free functions that take their input as arguments; only the range functions work on outside
 * state, the Random passed to them.
 */
#include "engine/core/CsMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace engine::cs {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RoundCase {
  float value;
  int toEven;
  int awayFromZero;
};

TEST(CsMathRounding, HalvesGoToEvenOrAwayFromZero) {
  // Ties separate the two rules: 99.5 and 100.5 both go to the even 100, but away from zero they
  // give 100 and 101. The large rows sit where floats run out of fraction bits: 8388607.5 is the
  // largest float that still holds a half, so adding 0.5 before truncating has no precision to
  // spare there.
  const RoundCase cases[] = {
      {0.5f, 0, 1},       {1.5f, 2, 2},         {2.5f, 2, 3},         {-0.5f, 0, -1},
      {-1.5f, -2, -2},    {-2.5f, -2, -3},      {2.4999f, 2, 2},      {2.5001f, 3, 3},
      {-2.4999f, -2, -2}, {3.7f, 4, 4},         {-3.7f, -4, -4},      {0.0f, 0, 0},
      {99.5f, 100, 100},  {100.5f, 100, 101},   {4194304.5f, 4194304, 4194305},
      {8388607.5f, 8388608, 8388608},           {16777216.0f, 16777216, 16777216},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundHalfToEven(c.value), c.toEven);
    EXPECT_EQ(roundHalfAwayFromZero(c.value), c.awayFromZero);
    // The expected integers go no higher than 2^24, so the cast to float is exact. Since -0.0f
    // equals 0.0f, the row for -0.5 accepts either sign of zero.
    EXPECT_EQ(roundHalfToEvenFloat(c.value), float(c.toEven));
    EXPECT_EQ(roundHalfAwayFromZeroFloat(c.value), float(c.awayFromZero));
  }
}

struct ToIntCase {
  float value;
  int truncated;
  int rounded;
};

TEST(CsMathRounding, ConversionsSaturateInsteadOfOverflowing) {
  // A plain cast of an out-of-range float to int is undefined in C++, so the limits are spelled
  // out. 2147483648 is 2^31, one past INT_MAX, and must saturate; -2^31 is exactly INT_MIN and
  // fits. NaN has no nearest integer and gives 0.
  const ToIntCase cases[] = {
      {2.9f, 2, 3},
      {-2.9f, -2, -3},
      {1e10f, INT_MAX, INT_MAX},
      {-1e10f, INT_MIN, INT_MIN},
      {2147483648.0f, INT_MAX, INT_MAX},
      {-2147483648.0f, INT_MIN, INT_MIN},
      {kInf, INT_MAX, INT_MAX},
      {-kInf, INT_MIN, INT_MIN},
      {kNaN, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Truncation goes towards zero, so -2.9 gives -2 where rounding gives -3.
    EXPECT_EQ(truncateToInt(c.value), c.truncated);
    EXPECT_EQ(roundHalfToEven(c.value), c.rounded);
    EXPECT_EQ(roundHalfAwayFromZero(c.value), c.rounded);
  }
}

struct FormatCase {
  float value;
  const char* text;
};

TEST(CsMathFormatGeneral, FixedNotationWithinSevenDigits) {
  // At most seven significant digits are kept and trailing zeros are dropped: 2/3 ends in a
  // rounded 7. 3.0390625 is an exact tie at the eighth digit and goes up to 3.039063, where
  // rounding to even would give 3.039062. Negative zero loses its sign.
  const FormatCase cases[] = {
      {12.0f, "12"},
      {12.5f, "12.5"},
      {0.1f, "0.1"},
      {-0.6f, "-0.6"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {-42.0f, "-42"},
      {123456.7f, "123456.7"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {-1.0f / 3.0f, "-0.3333333"},
      {0.0001f, "0.0001"},  // stored just below 1E-04; the rounding carry makes it fixed
      {0.00012345f, "0.00012345"},
      {0.01f, "0.01"},
      {1234568.5f, "1234569"},  // an exact half rounds away from zero
      {3.0390625f, "3.039063"},
      {0.0f, "0"},
      {-0.0f, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatGeneral(c.value), c.text);
  }
}

TEST(CsMathFormatGeneral, ExponentNotationOutsideSevenDigits) {
  // Fixed notation ends at seven integer digits: 9999999 stays fixed while 1e7 becomes 1E+07. The
  // exponent carries a sign and at least two digits. 16777216 has eight digits, so its mantissa
  // 1.6777216 is rounded to 1.677722.
  const FormatCase cases[] = {
      {1e-5f, "1E-05"},
      {0.00001234f, "1.234E-05"},
      {-0.00001234f, "-1.234E-05"},
      {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {16777216.0f, "1.677722E+07"},
      {99999992.0f, "9.999999E+07"},
      {1e11f, "1E+11"},  // stored as 99999997952: carries into a new digit
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {-1e-30f, "-1E-30"},
      {1.5e-10f, "1.5E-10"},
      {2e20f, "2E+20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatGeneral(c.value), c.text);
  }
}

TEST(CsMathFormatGeneral, NonFiniteValuesHaveNames) {
  EXPECT_EQ(formatGeneral(kNaN), "NaN");
  EXPECT_EQ(formatGeneral(kInf), "Infinity");
  EXPECT_EQ(formatGeneral(-kInf), "-Infinity");
}

TEST(CsMathRange, FreeFunctionsDrawLikeTheSource) {
  // Both generators start from the same seed, so they agree only while the free functions consume
  // as many draws as the members do. One extra draw would shift the later values, and mixing int
  // and float calls exposes it in either kind.
  Random a(7);
  Random b(7);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(rangeInt(a, -3, 9), b.range(-3, 9));
    EXPECT_EQ(rangeFloat(a, -1.0f, 2.0f), b.range(-1.0f, 2.0f));
  }
}

struct WrapCase {
  int32_t a;
  int32_t b;
  int32_t sum;
  int32_t difference;
  int32_t product;
};

TEST(CsMathWrap, Int32ArithmeticWrapsAround) {
  // Signed overflow is undefined in C++, so these results cannot come from the plain operators.
  // They are the true results modulo 2^32: 100000 * 30000 is 3000000000, and less 4294967296 that
  // is -1294967296. 65536 * 65536 is exactly 2^32 and leaves 0.
  const WrapCase cases[] = {
      {INT_MAX, 1, INT_MIN, INT_MAX - 1, INT_MAX},
      {INT_MIN, -1, INT_MAX, INT_MIN + 1, INT_MIN},
      {INT_MIN, 1, INT_MIN + 1, INT_MAX, INT_MIN},
      {INT_MAX, INT_MAX, -2, 0, 1},
      {65536, 65536, 131072, 0, 0},
      {100000, 30000, 130000, 70000, -1294967296},
      {-7, 3, -4, -10, -21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(wrapAdd(c.a, c.b), c.sum);
    EXPECT_EQ(wrapSub(c.a, c.b), c.difference);
    EXPECT_EQ(wrapMul(c.a, c.b), c.product);
  }
}

// maxDelta is given as a positive size; the direction comes from the target, so 10 towards 0 by 3
// is 7.
struct MoveCase {
  float current;
  float target;
  float maxDelta;
  float expected;
};

TEST(CsMathMoveTowards, StepsByAtMostTheDistanceWithoutOvershoot) {
  const MoveCase cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f},    // upward step
      {10.0f, 0.0f, 3.0f, 7.0f},    // downward step
      {0.0f, 2.0f, 3.0f, 2.0f},     // would overshoot: lands on target
      {0.0f, -2.0f, 3.0f, -2.0f},   // would overshoot downward
      {5.0f, 5.0f, 1.0f, 5.0f},     // already there
      {-4.0f, -10.0f, 2.5f, -6.5f}, // negative direction
      {1.0f, 4.0f, 3.0f, 4.0f},     // exactly the distance
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
    EXPECT_FLOAT_EQ(moveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
}

TEST(CsMathClamp, ClampsAndTakesLowBoundFirst) {
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-5, 0, 3), 0);
  EXPECT_EQ(clamp(2, 0, 3), 2);
  // Compared exactly, because a value outside the bounds must come back as the bound itself.
  EXPECT_EQ(clamp(-0.2f, -0.13f, 0.00111f), -0.13f);
  // Inverted bounds do not assert: low values get lo, everything else hi.
  EXPECT_EQ(clamp(0, 5, 1), 5);
  EXPECT_EQ(clamp(9, 5, 1), 1);
  EXPECT_EQ(clamp01(1.5f), 1.0f);
  EXPECT_EQ(clamp01(-0.5f), 0.0f);
  EXPECT_EQ(clamp01(0.25f), 0.25f);
}

struct LerpCase {
  float t;
  float clamped;
  float unclamped;
};

TEST(CsMathLerp, BlendFactorIsClampedOnlyByLerp) {
  // The line is 2 + 8 * t, so t = 1.5 gives 14 unclamped, while lerp stops at the end value 10.
  const LerpCase cases[] = {
      {0.0f, 2.0f, 2.0f}, {0.25f, 4.0f, 4.0f}, {1.0f, 10.0f, 10.0f},
      {1.5f, 10.0f, 14.0f}, {-0.5f, 2.0f, -2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_FLOAT_EQ(lerp(2.0f, 10.0f, c.t), c.clamped);
    EXPECT_FLOAT_EQ(lerpUnclamped(2.0f, 10.0f, c.t), c.unclamped);
  }
}

TEST(CsMathLerp, InverseLerpFindsTheClampedFactor) {
  EXPECT_FLOAT_EQ(inverseLerp(2.0f, 10.0f, 4.0f), 0.25f);
  // A falling span works too: (4 - 10) / (2 - 10) is 0.75.
  EXPECT_FLOAT_EQ(inverseLerp(10.0f, 2.0f, 4.0f), 0.75f);
  EXPECT_EQ(inverseLerp(2.0f, 10.0f, 20.0f), 1.0f);
  EXPECT_EQ(inverseLerp(2.0f, 10.0f, -20.0f), 0.0f);
  EXPECT_EQ(inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);  // empty span: no division by zero
}

TEST(CsMathApproximately, ToleratesRoundingButNotRealDifferences) {
  EXPECT_TRUE(approximately(0.1f + 0.2f, 0.3f));
  // The tolerance grows with the values: at a million a gap of 0.5 passes and 2 does not, yet next
  // to zero even 1e-30 counts as different.
  EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(approximately(0.0f, -0.0f));
  EXPECT_FALSE(approximately(1.0f, 1.0001f));
  EXPECT_FALSE(approximately(0.0f, 1e-30f));
  EXPECT_FALSE(approximately(1e6f, 1e6f + 2.0f));
}

}  // namespace
}  // namespace engine::cs
