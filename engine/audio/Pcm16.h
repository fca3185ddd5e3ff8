#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Clips keep their samples as 16-bit PCM: half the memory of floats and all a speaker or a
// microphone gives. Full scale is 32767 both ways, so +1 and -1 come back exactly and a
// 16-bit WAV round trips untouched.
inline constexpr float kPcm16Scale = 32767.0f;
inline constexpr float kPcm16Step = 1.0f / kPcm16Scale;

inline int16_t toPcm16(float sample) {
  if (!(sample == sample)) return 0;  // NaN is silence, never undefined behaviour
  return int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * kPcm16Scale));
}
// Divided, not multiplied by the step: correctly rounded, so full scale reads exactly 1.
inline float fromPcm16(int16_t sample) { return float(sample) / kPcm16Scale; }

inline std::vector<int16_t> toPcm16(std::span<const float> samples) {
  std::vector<int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) { return toPcm16(s); });
  return out;
}

}  // namespace engine
