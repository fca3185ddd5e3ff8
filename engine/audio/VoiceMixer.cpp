#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Pcm16.h"
#include "engine/audio/PitchShifter.h"

namespace engine {

VoiceMixer::VoiceMixer() {
  for (Bus& b : buses_) {
    b.stereo.assign(size_t(kBlock) * 2, 0.0f);
    b.mono.assign(size_t(kBlock), 0.0f);
  }
}

void VoiceMixer::apply(const AudioCommand& c) {
  if (c.kind == AudioCommand::Kind::Effect) {
    if (c.bus < 1 || c.bus > kBuses || !c.shifter) return;
    Bus& bus = buses_[size_t(c.bus - 1)];
    bus.shifter = c.shifter;
    bus.shifter->setPitch(c.pitch);
    bus.shifter->setFftSize(c.fftSize);
    return;
  }
  if (c.slot >= kSlots) return;
  Voice& v = voices_[c.slot];
  switch (c.kind) {
    case AudioCommand::Kind::Start:
      if (c.frames <= 0 || !c.samples) break;
      v = Voice{c.samples, c.frames, c.channels, c.position, c.step, c.gain, c.gain, c.loop, true,
                c.bus <= kBuses ? c.bus : uint8_t(0)};
      busy_[c.slot].store(true, std::memory_order_release);
      break;
    case AudioCommand::Kind::Stop: end(c.slot); break;
    case AudioCommand::Kind::Gain: v.targetGain = c.gain; break;
    case AudioCommand::Kind::Loop: v.loop = c.loop; break;
    case AudioCommand::Kind::Seek: v.position = c.position; break;
    case AudioCommand::Kind::Data: v.samples = c.samples; break;
    case AudioCommand::Kind::Effect: break;
  }
}

void VoiceMixer::end(int slot) {
  voices_[size_t(slot)].playing = false;
  busy_[size_t(slot)].store(false, std::memory_order_release);
}

void VoiceMixer::render(float* out, int frames) {
  for (int done = 0; done < frames; done += kBlock) renderBlock(out + size_t(done) * 2, std::min(kBlock, frames - done));
}

void VoiceMixer::renderBlock(float* out, int frames) {
  std::fill(out, out + size_t(frames) * 2, 0.0f);
  for (Bus& b : buses_) std::fill(b.stereo.begin(), b.stereo.begin() + frames * 2, 0.0f);
  for (int slot = 0; slot < kSlots; ++slot) {
    Voice& v = voices_[size_t(slot)];
    if (!v.playing) continue;
    // A bus without its effect yet plays its voices straight out.
    Bus* bus = v.bus > 0 && buses_[size_t(v.bus - 1)].shifter ? &buses_[size_t(v.bus - 1)] : nullptr;
    mixVoice(v, bus ? bus->stereo.data() : out, frames);
    if (bus) bus->fed = true;
    if (!v.playing) end(slot);
  }
  // Every bus runs each block, playing or not, so a voice's tail comes out after its end.
  for (Bus& b : buses_)
    if (b.shifter) mixBus(b, out, frames);
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// The pitch shift works on one channel: the bus is heard in the middle. A bus that has
// been quiet for longer than any effect delays sound rests.
void VoiceMixer::mixBus(Bus& b, float* out, int frames) {
  b.quietFor = b.fed ? 0 : std::min(b.quietFor + frames, 2 * PitchShifter::kMaxFft);
  b.fed = false;
  if (b.quietFor >= 2 * PitchShifter::kMaxFft) return;
  for (int i = 0; i < frames; ++i) b.mono[size_t(i)] = 0.5f * (b.stereo[size_t(2 * i)] + b.stereo[size_t(2 * i + 1)]);
  b.shifter->process(b.mono.data(), b.mono.data(), frames);
  for (int i = 0; i < frames; ++i) {
    out[2 * i] += b.mono[size_t(i)];
    out[2 * i + 1] += b.mono[size_t(i)];
  }
}

void VoiceMixer::mixVoice(Voice& v, float* out, int frames) {
  // The gain carries the 16-bit scale, so each sample is converted by the one multiply.
  const float gainStep = (v.targetGain - v.gain) * kPcm16Step / float(frames);
  float gain = v.gain * kPcm16Step;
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
    const int16_t* a = v.samples + at * v.channels;
    const int16_t* b = v.samples + next * v.channels;
    gain += gainStep;
    out[2 * i] += gain * (float(a[0]) + float(b[0] - a[0]) * t);
    out[2 * i + 1] += gain * (float(a[right]) + float(b[right] - a[right]) * t);
    v.position += v.step;
  }
  v.gain = v.targetGain;
}

}  // namespace engine
