#pragma once
#include <cstdint>

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// A channel as the byte a pixel holds: kept within 0..1 (not a number counts as 0), rounded.
constexpr std::uint8_t channelByte(float channel) {
  if (!(channel > 0)) return 0;
  return channel >= 1 ? 255 : std::uint8_t(channel * 255 + 0.5f);
}

}  // namespace engine
