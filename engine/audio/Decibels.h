#pragma once

namespace engine {

// Mixer volumes are in decibels from -80 dB (silence) to +20 dB. -80 dB is the mixer's
// "off": it maps to a gain of exactly 0 so a muted group mixes nothing at all.
constexpr float kMinDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;

float decibelsToGain(float decibels);
float gainToDecibels(float gain);

}  // namespace engine
