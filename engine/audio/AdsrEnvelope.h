#pragma once

namespace engine {

// Attack-decay-sustain-release envelope of a note held for a given time. The release
// starts `release` seconds before the note's end, from whatever level it has reached.
struct AdsrEnvelope {
  float attack = 0.0f;   // seconds from 0 to full level
  float decay = 0.0f;    // seconds from full level down to sustain
  float sustain = 1.0f;  // level held after the decay, 0..1
  float release = 0.0f;  // seconds down to 0 at the end of the note

  // Level at `t` seconds into a note lasting `duration` seconds.
  float level(float t, float duration) const;

private:
  float held(float t) const;
};

}  // namespace engine
