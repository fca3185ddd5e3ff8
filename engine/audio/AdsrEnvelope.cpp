/*
 * Computes a note's level at a given time: held() gives the attack, decay and sustain shape, and
 * level() fades it out.
 */
#include "engine/audio/AdsrEnvelope.h"

#include <algorithm>

namespace engine {

float AdsrEnvelope::held(float t) const {
  if (t < attack) return t / attack;
  t -= attack;
  if (t < decay) return 1.0f - (1.0f - sustain) * (t / decay);
  return sustain;
}

float AdsrEnvelope::level(float t, float duration) const {
  if (t < 0.0f || t >= duration) return 0.0f;
  const float releaseStart = std::max(0.0f, duration - release);
  if (t < releaseStart) return held(t);
  // With duration 2 and release 0.5, t = 1.75 gives fall 0.5.
  const float fall = 1.0f - (t - releaseStart) / (duration - releaseStart);
  return held(releaseStart) * fall;
}

}  // namespace engine
