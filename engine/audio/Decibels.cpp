/*
 * Converts between decibels and linear gain: +20 dB is a gain of 10, and -80 dB or less is 0.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float decibelsToGain(float decibels) {
  if (!(decibels > kMinDecibels)) return 0.0f;  // also catches NaN
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float gainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kMinDecibels;
  return std::clamp(20.0f * std::log10(gain), kMinDecibels, kMaxDecibels);
}

}  // namespace engine
