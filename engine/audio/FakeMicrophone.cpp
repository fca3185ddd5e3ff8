/*
 * Plays queued sounds as microphone input, resampled to the rate the device was opened at. read()
 * turns elapsed time into a number of samples owed and draws each one from next(), which walks the
 * queue and gives silence once it is used up.
 */
#include "engine/audio/FakeMicrophone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

FakeMicrophone::FakeMicrophone(MicrophoneRates rates) : rates_(rates) {}

std::unique_ptr<FakeMicrophone> FakeMicrophone::fromWav(const std::filesystem::path& file, std::string& error) {
  std::optional<WavData> wav = WavFile::read(file, error);
  if (!wav) return nullptr;
  if (wav->channels < 1 || wav->frequency < 1 || wav->samples.empty()) {
    error = "no sound in it";
    return nullptr;
  }
  // Heard as a microphone hears it: one channel.
  std::vector<float> mono(wav->samples.size() / size_t(wav->channels));
  for (size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < wav->channels; ++c) sum += wav->samples[i * size_t(wav->channels) + size_t(c)];
    mono[i] = sum / float(wav->channels);
  }
  auto fake = std::make_unique<FakeMicrophone>();
  fake->onOpen_.push_back(Sound{std::move(mono), wav->frequency});
  return fake;
}

void FakeMicrophone::feed(const std::vector<float>& samples, int frequency) {
  if (frequency > 0 && !samples.empty()) queue_.push_back(Sound{samples, frequency});
}

void FakeMicrophone::feedTone(float seconds, float amplitude, float hertz) {
  constexpr int kRate = 16000;
  std::vector<float> tone(size_t(std::max(seconds, 0.0f) * kRate));
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * float(i) / kRate);
  feed(tone, kRate);
}

// Zeros interpolate to zeros at any rate, so a low rate keeps the buffer small: 2 s takes 2000
// samples.
void FakeMicrophone::feedSilence(float seconds) { feed(std::vector<float>(size_t(std::max(seconds, 0.0f) * 1000), 0.0f), 1000); }

bool FakeMicrophone::open(const std::string& device, int frequency) {
  if (device != kName || frequency < 1) {
    Log::warning("FakeMicrophone: cannot open \"" + device + "\" at " + std::to_string(frequency) + " Hz");
    return false;
  }
  frequency_ = frequency;
  open_ = true;
  ++opens_;
  owed_ = 0.0;
  // A fake with sounds for opening starts them afresh and loses what was queued before; any other
  // keeps its queue across opens.
  if (!onOpen_.empty()) {
    queue_ = onOpen_;
    playing_ = 0;
    at_ = 0.0;
  }
  return true;
}

// The next sample at the open rate, stepping through the queued sounds at their own rates.
float FakeMicrophone::next() {
  while (playing_ < queue_.size() && at_ >= double(queue_[playing_].samples.size())) {
    // Subtracting the length, rather than resetting to 0, carries the overshoot into the next
    // sound and keeps the timing exact.
    at_ -= double(queue_[playing_].samples.size());
    ++playing_;
  }
  if (playing_ >= queue_.size()) {
    queue_.clear();
    playing_ = 0;
    at_ = 0.0;
    return 0.0f;
  }
  const Sound& s = queue_[playing_];
  const size_t i = size_t(at_);
  const float t = float(at_ - double(i));
  const float a = s.samples[i];
  // The last sample has no successor in its sound, so it is held.
  const float b = i + 1 < s.samples.size() ? s.samples[i + 1] : a;
  // A 16000 Hz sound read at 48000 Hz moves a third of a sample each time.
  at_ += double(s.frequency) / frequency_;
  return a + (b - a) * t;
}

size_t FakeMicrophone::read(std::span<float> out, double seconds) {
  if (!open_ || !delivering_) return 0;
  owed_ += std::max(seconds, 0.0) * frequency_;
  // Float frame times add up a hair short of whole samples: those count as whole.
  const size_t count = std::min(out.size(), size_t(owed_ + 1e-3));
  for (size_t i = 0; i < count; ++i) out[i] = next();
  // What did not fit into `out` stays owed, so a further read with 0 seconds delivers it.
  owed_ -= double(count);
  return count;
}

}  // namespace engine
