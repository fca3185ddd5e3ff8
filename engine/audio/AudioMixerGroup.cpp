/*
 * Works out a group's loudness and effect by walking the parent chain towards the master, so a
 * change on a parent counts at the next query.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerGroup::setVolumeDb(float decibels) {
  // std::clamp would let NaN through, so the old volume stays.
  if (std::isnan(decibels)) return;
  volumeDb_ = std::clamp(decibels, kMinDecibels, kMaxDecibels);
}

float AudioMixerGroup::gain() const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) {
    if (g->muted_) return 0.0f;
    gain *= decibelsToGain(g->volumeDb_);
  }
  return gain;
}

const AudioMixerGroup* AudioMixerGroup::effectGroup() const {
  for (const AudioMixerGroup* g = this; g; g = g->parent_)
    if (g->pitchShift_) return g;
  return nullptr;
}

}  // namespace engine
