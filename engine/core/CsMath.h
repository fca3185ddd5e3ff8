#pragma once
#include <cstdint>
#include <string>

namespace engine {

class Random;

// Number semantics of the language the game was first designed in, written once so every
// caption, random draw and integer sum agrees with it.
namespace cs {

// Float to int conversions saturate: out-of-range values give INT_MIN / INT_MAX and NaN gives 0,
// where a plain cast would be undefined.
int truncateToInt(float value);

// Halves go to the even neighbour (the default rounding): 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float roundHalfToEvenFloat(float value);
int roundHalfToEven(float value);

// Halves go away from zero: 0.5 -> 1, -1.5 -> -2.
float roundHalfAwayFromZeroFloat(float value);
int roundHalfAwayFromZero(float value);

// General format with up to 7 significant digits: "12", "12.5", "1E-05", "1.234568E+07",
// "NaN", "Infinity", "-Infinity".
std::string formatGeneral(float value);

// [min, maxExclusive); min when the range is empty.
int rangeInt(Random& random, int min, int maxExclusive);
// Both ends inclusive.
float rangeFloat(Random& random, float min, float maxInclusive);

// 32-bit two's-complement arithmetic that wraps on overflow instead of being undefined.
int32_t wrapAdd(int32_t a, int32_t b);
int32_t wrapSub(int32_t a, int32_t b);
int32_t wrapMul(int32_t a, int32_t b);
// Sums that stop at the 32-bit limits instead of wrapping: balances and counts use these.
int32_t saturatingAdd(int32_t a, int32_t b);
int32_t saturatingSub(int32_t a, int32_t b);

// Steps from current toward target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);

// Unlike std::clamp, lo > hi is allowed: values below lo give lo, the rest are capped at hi.
template <typename T>
constexpr T clamp(T value, T lo, T hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}
float clamp01(float value);

float lerp(float a, float b, float t);  // t is clamped to 0..1
float lerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float inverseLerp(float a, float b, float value);
// Equal up to about one part in a million (or a few of the smallest floats near zero).
bool approximately(float a, float b);

}  // namespace cs
}  // namespace engine
