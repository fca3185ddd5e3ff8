#include "engine/audio/PitchShifter.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Hann analysis and synthesis windows overlapping four times add up to 1.5.
constexpr float kOverlapGain = 1.5f;
constexpr int kOverlap = 4;
// Bins quieter than this (relative to a full-scale sine) are never taken for peaks.
constexpr float kPeakFloor = 1e-6f;

// Into -pi..pi; the phases here stay within a few thousand turns, so one rounding does it
// (by conversion: the library's rounding is a call on most machines).
float wrapPhase(float phase) {
  const float turns = phase * (1.0f / kTwoPi);
  return phase - kTwoPi * float(int(turns + (turns >= 0.0f ? 0.5f : -0.5f)));
}

// sin on -pi/2..pi/2 by its series to the 11th power: error below 1e-6.
float sinNear(float x) {
  const float s = x * x;
  return x * (1.0f + s * (-1.6666667e-1f + s * (8.3333333e-3f + s * (-1.9841270e-4f + s * (2.7557319e-6f + s * -2.5052108e-8f)))));
}

// Sine and cosine of a phase in -pi..pi, folded into the range the series covers.
void sinCos(float x, float& sine, float& cosine) {
  constexpr float kHalfPi = 1.57079637f, kPi = 3.14159274f;
  const float folded = x > kHalfPi ? kPi - x : x < -kHalfPi ? -kPi - x : x;
  sine = sinNear(folded);
  cosine = sinNear(kHalfPi - std::fabs(x));
}

// atan2 by a polynomial on 0..1 (error below 1e-5 rad): three times faster than the
// library's, and far more exact than a frequency estimate needs.
float fastAtan2(float y, float x) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  const float high = std::max(ax, ay);
  if (high == 0.0f) return 0.0f;
  const float a = std::min(ax, ay) / high;
  const float s = a * a;
  float r = ((((0.0208351f * s - 0.0851330f) * s + 0.1801410f) * s - 0.3302995f) * s + 0.9998660f) * a;
  if (ay > ax) r = 1.57079637f - r;
  if (x < 0.0f) r = 3.14159274f - r;
  return y < 0.0f ? -r : r;
}

int sizeIndex(int fft) { return int(std::lround(std::log2(float(fft)))) - 8; }

// Moving a partial's bins changes how its frames overlap: measured on sines, a shift by 2
// comes out 4.8 dB quieter, by 0.5 1.6 dB louder. These factors (at 0.5, 1, 1.5, 2, linear
// between) give every pitch the loudness it went in with.
float loudnessFor(float pitch) {
  constexpr float kAt[] = {0.83f, 1.0f, 1.41f, 1.74f};
  const float x = (pitch - 0.5f) * 2.0f;
  const int i = std::clamp(int(x), 0, 2);
  const float t = std::clamp(x - float(i), 0.0f, 1.0f);
  return kAt[i] + (kAt[i + 1] - kAt[i]) * t;
}

}  // namespace

PitchShifter::PitchShifter()
    : input_(kMaxFft), accumulator_(kMaxFft), ready_(kMaxFft), frame_(kMaxFft), spectrum_(kMaxFft + 2),
      magnitude_(kMaxFft / 2 + 1), phase_(kMaxFft / 2 + 1), lastPhase_(kMaxFft / 2 + 1),
      bins_(kMaxFft / 2 + 1), outMagnitude_(kMaxFft / 2 + 1), outBins_(kMaxFft / 2 + 1),
      outPhase_(kMaxFft / 2 + 1), sumPhase_(kMaxFft / 2 + 1), source_(kMaxFft / 2 + 1),
      peakOf_(kMaxFft / 2 + 1) {
  for (int i = 0; i < kSizes; ++i) {
    const int n = kMinFft << i;
    Plan& p = plans_[size_t(i)];
    p.forward = kiss_fftr_alloc(n, 0, nullptr, nullptr);
    p.inverse = kiss_fftr_alloc(n, 1, nullptr, nullptr);
    p.window.resize(size_t(n));
    // Periodic Hann: overlapped at a quarter of its length it sums to a constant.
    for (int k = 0; k < n; ++k) p.window[size_t(k)] = 0.5f - 0.5f * std::cos(kTwoPi * float(k) / float(n));
  }
  reset();
}

PitchShifter::~PitchShifter() {
  for (Plan& p : plans_) {
    kiss_fftr_free(p.forward);
    kiss_fftr_free(p.inverse);
  }
}

void PitchShifter::setPitch(float factor) {
  if (!std::isfinite(factor)) return;
  pitch_ = std::clamp(factor, kMinPitch, kMaxPitch);
  loudness_ = loudnessFor(pitch_);
}

int PitchShifter::fftSizeFor(float size) {
  if (!std::isfinite(size)) return 2048;
  const float clamped = std::clamp(size, float(kMinFft), float(kMaxFft));
  return 1 << int(std::lround(std::log2(clamped)));
}

void PitchShifter::setFftSize(float size) {
  const int fft = fftSizeFor(size);
  if (fft == fft_) return;
  fft_ = fft;
  hop_ = fft / kOverlap;
  reset();
}

const PitchShifter::Plan& PitchShifter::plan() const { return plans_[size_t(sizeIndex(fft_))]; }

void PitchShifter::reset() {
  for (auto* v : {&input_, &accumulator_, &ready_, &lastPhase_, &sumPhase_}) std::fill(v->begin(), v->end(), 0.0f);
  filled_ = fft_ - hop_;
  readAt_ = 0;
}

void PitchShifter::process(const float* in, float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    input_[size_t(filled_++)] = in[i];
    if (filled_ == fft_) {
      runFrame();
      readAt_ = 0;
    }
    out[i] = ready_[size_t(readAt_++)];
  }
}

void PitchShifter::runFrame() {
  analyse();
  shiftSpectrum();
  lockPhases();
  synthesise();
  // The oldest hop of input leaves; the stream goes on filling from there.
  std::copy(input_.begin() + hop_, input_.begin() + fft_, input_.begin());
  filled_ = fft_ - hop_;
}

// Magnitude, phase and true frequency (in bins) of every bin. The spectrum is taken as if
// the frame were centred on sample 0, so the bins of one partial share a phase.
void PitchShifter::analyse() {
  const Plan& p = plan();
  for (int n = 0; n < fft_; ++n) frame_[size_t(n)] = input_[size_t(n)] * p.window[size_t(n)];
  auto* bins = reinterpret_cast<kiss_fft_cpx*>(spectrum_.data());
  kiss_fftr(p.forward, frame_.data(), bins);
  const int count = fft_ / 2 + 1;
  const float advance = kTwoPi * float(hop_) / float(fft_);  // phase a bin-centred partial gains per hop, per bin
  for (int k = 0; k < count; ++k) {
    const float sign = (k & 1) ? -1.0f : 1.0f;
    const float re = bins[k].r * sign, im = bins[k].i * sign;
    magnitude_[size_t(k)] = std::sqrt(re * re + im * im);
    const float phase = fastAtan2(im, re);
    const float drift = wrapPhase(phase - lastPhase_[size_t(k)] - float(k) * advance);
    lastPhase_[size_t(k)] = phase;
    phase_[size_t(k)] = phase;
    bins_[size_t(k)] = float(k) + drift / advance;
  }
}

// Output bin j takes what was at bin j / pitch: magnitudes interpolated (and scaled so a
// partial keeps its loudness), the true frequency multiplied by the pitch.
void PitchShifter::shiftSpectrum() {
  const int count = fft_ / 2 + 1;
  const float inverse = 1.0f / pitch_;
  const float gain = inverse * loudness_;
  for (int j = 0; j < count; ++j) {
    const float at = float(j) * inverse;
    const int k = int(at);
    if (k >= count - 1) {
      outMagnitude_[size_t(j)] = 0.0f;
      outBins_[size_t(j)] = float(j);
      source_[size_t(j)] = count - 1;
      continue;
    }
    const float t = at - float(k);
    outMagnitude_[size_t(j)] = ((1.0f - t) * magnitude_[size_t(k)] + t * magnitude_[size_t(k + 1)]) * gain;
    const int nearest = t < 0.5f ? k : k + 1;
    source_[size_t(j)] = nearest;
    outBins_[size_t(j)] = bins_[size_t(nearest)] * pitch_;
  }
}

// Each bin's phase runs on at its new frequency; then every bin takes its phase from the
// nearest peak plus the phase difference it had to that peak's source in the input.
void PitchShifter::lockPhases() {
  const int count = fft_ / 2 + 1;
  const float advance = kTwoPi * float(hop_) / float(fft_);
  for (int j = 0; j < count; ++j) sumPhase_[size_t(j)] += advance * outBins_[size_t(j)];
  int previous = -1;
  for (int j = 0; j < count; ++j) {
    const float m = outMagnitude_[size_t(j)];
    const bool peak = m > kPeakFloor && (j == 0 || m > outMagnitude_[size_t(j - 1)]) &&
                      (j == count - 1 || m >= outMagnitude_[size_t(j + 1)]);
    if (!peak) continue;
    // The bins since the previous peak go to whichever of the two is nearer.
    for (int i = previous + 1; i < j; ++i) peakOf_[size_t(i)] = previous >= 0 && i - previous <= j - i ? previous : j;
    peakOf_[size_t(j)] = j;
    previous = j;
  }
  for (int i = previous + 1; i < count; ++i) peakOf_[size_t(i)] = previous;
  for (int j = 0; j < count; ++j) {
    const int peak = peakOf_[size_t(j)];
    float phase = sumPhase_[size_t(j)];
    if (peak >= 0 && peak != j)
      phase = sumPhase_[size_t(peak)] + phase_[size_t(source_[size_t(j)])] - phase_[size_t(source_[size_t(peak)])];
    outPhase_[size_t(j)] = wrapPhase(phase);
  }
  std::copy(outPhase_.begin(), outPhase_.begin() + count, sumPhase_.begin());
}

void PitchShifter::synthesise() {
  const Plan& p = plan();
  const int count = fft_ / 2 + 1;
  auto* bins = reinterpret_cast<kiss_fft_cpx*>(spectrum_.data());
  for (int j = 0; j < count; ++j) {
    const float sign = (j & 1) ? -1.0f : 1.0f;
    const float m = outMagnitude_[size_t(j)] * sign;
    float sine = 0.0f, cosine = 0.0f;
    sinCos(outPhase_[size_t(j)], sine, cosine);
    bins[j].r = m * cosine;
    bins[j].i = m * sine;
  }
  bins[0].i = 0.0f;
  bins[count - 1].i = 0.0f;
  kiss_fftri(p.inverse, bins, frame_.data());
  const float scale = 1.0f / (float(fft_) * kOverlapGain);
  for (int n = 0; n < fft_; ++n) accumulator_[size_t(n)] += frame_[size_t(n)] * p.window[size_t(n)] * scale;
  std::copy(accumulator_.begin(), accumulator_.begin() + hop_, ready_.begin());
  std::copy(accumulator_.begin() + hop_, accumulator_.begin() + fft_, accumulator_.begin());
  std::fill(accumulator_.begin() + (fft_ - hop_), accumulator_.begin() + fft_, 0.0f);
}

}  // namespace engine
