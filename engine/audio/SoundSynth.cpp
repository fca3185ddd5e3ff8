/*
 * Renders a recipe by adding its parts into one shared mono buffer. The buffer is sized from the
 * recipe's length, then each part is added at its own delay. Clamping waits until the sum is
 * complete, so parts that cancel each other are not cut beforehand.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

double fraction(double x) { return x - std::floor(x); }

// One period of the wave at phase 0..1; every wave but the square starts at 0 and rises,
// so layered parts begin without a click.
float periodic(Waveform wave, double phase) {
  switch (wave) {
    case Waveform::Sine: return float(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
    // Phase 0 gives 1 - 4 x 0.25 = 0, phase 0.25 the peak of 1 and phase 0.75 the trough of -1.
    case Waveform::Triangle: return float(1.0 - 4.0 * std::abs(fraction(phase + 0.25) - 0.5));
    case Waveform::Saw: return float(2.0 * fraction(phase + 0.5) - 1.0);
    case Waveform::Noise: break;
  }
  return 0.0f;
}

}  // namespace

size_t SoundSynth::sampleCount(const SoundRecipe& recipe) {
  return size_t(std::llround(recipe.length() * recipe.sampleRate));
}

std::vector<float> SoundSynth::renderSamples(const SoundRecipe& recipe) {
  std::vector<float> out(sampleCount(recipe), 0.0f);
  for (const SoundPart& part : recipe.parts) addPart(part, recipe.sampleRate, out);
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

std::shared_ptr<AudioClip> SoundSynth::render(const SoundRecipe& recipe) {
  return AudioClip::fromSamples(recipe.name, renderSamples(recipe), 1, recipe.sampleRate);
}

void SoundSynth::addPart(const SoundPart& part, int sampleRate, std::vector<float>& out) {
  // Capping the start at the buffer's size keeps the subtraction below from wrapping. Start,
  // length and total are rounded separately: 10.5 samples of delay and 10.5 of duration round to
  // 11 each, but the total is 21, so the count is cut to 10.
  const size_t first = std::min(size_t(std::lround(double(part.delay) * sampleRate)), out.size());
  const size_t count = std::min(size_t(std::llround(double(part.duration) * sampleRate)), out.size() - first);
  Random noise(part.seed);
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const float t = float(double(i) / sampleRate);
    // The pitch slides linearly; the phase integrates it so the slide has no clicks.
    const double frequency = part.frequency + (part.frequencyEnd - part.frequency) * (t / part.duration);
    const float wave = part.wave == Waveform::Noise ? noise.range(-1.0f, 1.0f) : periodic(part.wave, phase);
    out[first + i] += wave * part.volume * part.envelope.level(t, part.duration);
    // Keeps the phase in 0..1, the range periodic() expects.
    phase = fraction(phase + frequency / sampleRate);
  }
}

}  // namespace engine
