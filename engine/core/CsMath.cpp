#include "engine/core/CsMath.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace engine::cs {
namespace {

constexpr int kSignificantDigits = 7;

// Decimal digits of a positive finite value, as in d.ddd... x 10^exponent.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The value's exact decimal expansion: 120 digits after the point cover the longest float
// (a subnormal has at most 105 significant digits), so nothing is rounded by printf.
DecimalDigits exactDigits(float positive) {
  char text[160];
  std::snprintf(text, sizeof text, "%.120e", double(positive));
  const std::string_view view(text);
  const size_t exponentMark = view.find('e');
  DecimalDigits result;
  result.digits.push_back(view[0]);
  result.digits.append(view.substr(2, exponentMark - 2));
  result.exponent = std::stoi(std::string(view.substr(exponentMark + 1)));
  return result;
}

// Keeps the first `count` digits, rounding a half away from zero, and drops trailing zeros.
DecimalDigits roundToSignificant(DecimalDigits exact, int count) {
  const bool roundUp = exact.digits[size_t(count)] >= '5';
  std::string kept = exact.digits.substr(0, size_t(count));
  if (roundUp) {
    int i = count - 1;
    for (; i >= 0 && kept[size_t(i)] == '9'; --i) kept[size_t(i)] = '0';
    if (i >= 0) {
      ++kept[size_t(i)];
    } else {
      kept.insert(kept.begin(), '1');  // all nines carry into a new leading digit
      kept.pop_back();
      ++exact.exponent;
    }
  }
  kept.erase(kept.find_last_not_of('0') + 1);
  return {kept, exact.exponent};
}

std::string fixedNotation(const DecimalDigits& d) {
  if (d.exponent < 0) return std::string("0.").append(size_t(-d.exponent - 1), '0').append(d.digits);
  const size_t integerDigits = size_t(d.exponent) + 1;
  if (d.digits.size() <= integerDigits) return d.digits + std::string(integerDigits - d.digits.size(), '0');
  return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

std::string exponentNotation(const DecimalDigits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  const std::string magnitude = std::to_string(std::abs(d.exponent));
  text += d.exponent < 0 ? "E-" : "E+";
  if (magnitude.size() < 2) text += '0';  // the exponent has at least two digits
  return text + magnitude;
}

}  // namespace

int truncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return int(value);
}

float roundHalfAwayFromZeroFloat(float value) { return std::round(value); }

float roundHalfToEvenFloat(float value) {
  const float awayFromZero = std::round(value);
  // Subtracting the integer part is exact for floats, so a true half is seen as exactly 0.5.
  const bool isHalf = std::fabs(value - std::trunc(value)) == 0.5f;
  if (isHalf && std::fmod(awayFromZero, 2.0f) != 0.0f) return awayFromZero - std::copysign(1.0f, value);
  return awayFromZero;
}

int roundHalfToEven(float value) { return truncateToInt(roundHalfToEvenFloat(value)); }
int roundHalfAwayFromZero(float value) { return truncateToInt(roundHalfAwayFromZeroFloat(value)); }

std::string formatGeneral(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";  // negative zero reads "0" too
  // A whole number of fewer than eight digits (a count, a score, experience) is its digits:
  // nothing to round, and no long expansion made each time a caption shows one.
  if (std::fabs(value) < 1e7f && value == std::trunc(value)) return std::to_string(std::int32_t(value));
  const DecimalDigits d = roundToSignificant(exactDigits(std::fabs(value)), kSignificantDigits);
  const bool fixed = d.exponent > -5 && d.exponent < kSignificantDigits;
  std::string text = value < 0 ? "-" : "";
  text.append(fixed ? fixedNotation(d) : exponentNotation(d));
  return text;
}

int rangeInt(Random& random, int min, int maxExclusive) { return random.range(min, maxExclusive); }
float rangeFloat(Random& random, float min, float maxInclusive) { return random.range(min, maxInclusive); }

// Unsigned arithmetic wraps by definition and C++20 defines the conversion back.
int32_t wrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
int32_t wrapSub(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
int32_t wrapMul(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = int64_t(a) + int64_t(b);
  return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t saturatingSub(int32_t a, int32_t b) {
  const int64_t difference = int64_t(a) - int64_t(b);
  return int32_t(
      std::clamp<int64_t>(difference, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target >= current ? maxDelta : -maxDelta);
}

float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float inverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return clamp01((value - a) / (b - a));
}

bool approximately(float a, float b) {
  const float relative = 1e-6f * std::max(std::fabs(a), std::fabs(b));
  const float nearZero = 8.0f * std::numeric_limits<float>::denorm_min();
  return std::fabs(b - a) < std::max(relative, nearZero);
}

}  // namespace engine::cs
