#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceMixer::apply(const AudioCommand& c) {
  if (c.slot >= kSlots) return;
  Voice& v = voices_[c.slot];
  switch (c.kind) {
    case AudioCommand::Kind::Start:
      if (c.frames <= 0 || !c.samples) break;
      v = Voice{c.samples, c.frames, c.channels, c.position, c.step, c.gain, c.gain, c.loop, true};
      busy_[c.slot].store(true, std::memory_order_release);
      break;
    case AudioCommand::Kind::Stop: end(c.slot); break;
    case AudioCommand::Kind::Gain: v.targetGain = c.gain; break;
    case AudioCommand::Kind::Loop: v.loop = c.loop; break;
    case AudioCommand::Kind::Seek: v.position = c.position; break;
    case AudioCommand::Kind::Data: v.samples = c.samples; break;
  }
}

void VoiceMixer::end(int slot) {
  voices_[size_t(slot)].playing = false;
  busy_[size_t(slot)].store(false, std::memory_order_release);
}

void VoiceMixer::render(float* out, int frames) {
  std::fill(out, out + size_t(frames) * 2, 0.0f);
  for (int slot = 0; slot < kSlots; ++slot) {
    Voice& v = voices_[size_t(slot)];
    if (!v.playing) continue;
    mixVoice(v, out, frames);
    if (!v.playing) end(slot);
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void VoiceMixer::mixVoice(Voice& v, float* out, int frames) {
  const float gainStep = (v.targetGain - v.gain) / float(frames);
  const int right = v.channels > 1 ? 1 : 0;  // a mono clip feeds both speakers
  for (int i = 0; i < frames; ++i) {
    if (v.position >= double(v.frames)) {
      if (!v.loop) {
        v.playing = false;
        break;
      }
      v.position = std::fmod(v.position, double(v.frames));
    }
    // Linear interpolation between neighbouring frames handles any rate ratio.
    const int64_t at = int64_t(v.position);
    const int64_t next = at + 1 < v.frames ? at + 1 : (v.loop ? 0 : at);
    const float t = float(v.position - double(at));
    const float* a = v.samples + at * v.channels;
    const float* b = v.samples + next * v.channels;
    v.gain += gainStep;
    out[2 * i] += v.gain * (a[0] + (b[0] - a[0]) * t);
    out[2 * i + 1] += v.gain * (a[right] + (b[right] - a[right]) * t);
    v.position += v.step;
  }
  v.gain = v.targetGain;
}

}  // namespace engine
