#pragma once
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;

// One clip playing on a source: the source's main clip or a one-shot. The position runs
// with game time on the main thread; outputs render the same voice from its start data.
struct AudioVoice {
  VoiceId id = 0;  // 0: not playing
  std::shared_ptr<AudioClip> clip;
  double position = 0.0;  // frames into the clip
  double played = 0.0;    // frames output since the start, loops included
  uint64_t startFrame = 0;
  float scale = 1.0f;  // one-shot volume scale
  bool loop = false;
  float sentGain = -1.0f;
  uint64_t sentVersion = 0;

  bool active() const { return id != 0; }
  // Moves on by `frames`; false when a non-looping voice ran past its clip's end.
  bool advance(double frames) {
    const double length = double(clip->samples());
    position += frames;
    played += frames;
    if (position < length) return true;
    if (!loop || length <= 0.0) return false;
    position -= length * std::floor(position / length);
    return true;
  }
};

}  // namespace engine
