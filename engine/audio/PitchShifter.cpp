#include "engine/audio/PitchShifter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Float4.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 1.57079637f, kPi = 3.14159274f;
// Hann analysis and synthesis windows overlapping three or more times add up to 3/8 per
// overlap.
constexpr float kGainPerOverlap = 0.375f;
// Bins quieter than this (relative to a full-scale sine) are never taken for peaks.
constexpr float kPeakFloor = 1e-6f;
// Every bin array: the bins of the largest size, rounded up to whole steps of four.
constexpr int kBinSpace = PitchShifter::kMaxFft / 2 + 4;

// Into -pi..pi; the phases here stay within a few thousand turns, so one rounding does it
// (by conversion: the library's rounding is a call on most machines).
Float4 wrapPhase(Float4 phase) {
  const Float4 turns = phase * (1.0f / kTwoPi);
  const Float4 rounded = __builtin_convertvector(__builtin_convertvector(turns + select4(turns >= 0.0f, splat4(0.5f), splat4(-0.5f)), Int4), Float4);
  return phase - kTwoPi * rounded;
}

// sin on -pi/2..pi/2 by its series to the 11th power: error below 1e-6.
Float4 sinNear(Float4 x) {
  const Float4 s = x * x;
  return x * (1.0f + s * (-1.6666667e-1f + s * (8.3333333e-3f + s * (-1.9841270e-4f + s * (2.7557319e-6f + s * -2.5052108e-8f)))));
}

// Sine and cosine of phases in -pi..pi, folded into the range the series covers.
void sinCos(Float4 x, Float4& sine, Float4& cosine) {
  const Float4 folded = select4(x > kHalfPi, kPi - x, select4(x < -kHalfPi, -kPi - x, x));
  sine = sinNear(folded);
  cosine = sinNear(kHalfPi - abs4(x));
}

// atan2 by a polynomial on 0..1 (error below 1e-5 rad): far faster than the library's, and
// far more exact than a frequency estimate needs.
Float4 fastAtan2(Float4 y, Float4 x) {
  const Float4 ax = abs4(x), ay = abs4(y);
  const Float4 high = max4(ax, ay);
  const Float4 a = min4(ax, ay) / select4(high == 0.0f, splat4(1.0f), high);
  const Float4 s = a * a;
  Float4 r = ((((0.0208351f * s - 0.0851330f) * s + 0.1801410f) * s - 0.3302995f) * s + 0.9998660f) * a;
  r = select4(ay > ax, kHalfPi - r, r);
  r = select4(x < 0.0f, kPi - r, r);
  return select4(y < 0.0f, -r, r);
}

Float4 ramp4(int from) { return Float4{0.0f, 1.0f, 2.0f, 3.0f} + float(from); }

int sizeIndex(int fft) { return int(std::lround(std::log2(float(fft)))) - 8; }

int windowFor(int fft) { return std::min(fft, PitchShifter::kMaxWindow); }

// Frames overlap four times; a frame shorter than its transform three times: its hop of 512
// keeps the transforms per second where a whole frame of 2048 had them.
int overlapFor(int fft) { return windowFor(fft) < fft ? 3 : 4; }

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

PitchShifter::Plan::Plan(int size) : fft(size), window(size_t(windowFor(size))), synthesis(window.size()) {
  const float scale = 1.0f / (float(size) * kGainPerOverlap * float(overlapFor(size)));
  const int length = int(window.size());
  for (int k = 0; k < length; ++k) {
    // Periodic Hann: overlapped at a third or a quarter of its length it sums to a constant.
    window[size_t(k)] = 0.5f - 0.5f * std::cos(kTwoPi * float(k) / float(length));
    synthesis[size_t(k)] = window[size_t(k)] * scale;
  }
}

PitchShifter::PitchShifter()
    : input_(kMaxFft), accumulator_(kMaxFft), ready_(kMaxFft), frame_(kMaxFft), re_(kBinSpace), im_(kBinSpace),
      magnitude_(kBinSpace), phase_(kBinSpace), lastPhase_(kBinSpace), bins_(kBinSpace), outMagnitude_(kBinSpace),
      outBins_(kBinSpace), outPhase_(kBinSpace), sumPhase_(kBinSpace), source_(kBinSpace), peaks_(kBinSpace), lower_(kBinSpace), weight_(kBinSpace) {
  plans_.reserve(5);
  for (int n = kMinFft; n <= kMaxFft; n *= 2) plans_.emplace_back(n);
  reset();
  mapBins();
}

void PitchShifter::setPitch(float factor) {
  if (!std::isfinite(factor)) return;
  const float pitch = std::clamp(factor, kMinPitch, kMaxPitch);
  if (pitch == pitch_) return;
  pitch_ = pitch;
  loudness_ = loudnessFor(pitch_);
  mapBins();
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
  window_ = windowFor(fft);
  hop_ = window_ / overlapFor(fft);
  reset();
  mapBins();
}

PitchShifter::Plan& PitchShifter::plan() { return plans_[size_t(sizeIndex(fft_))]; }

void PitchShifter::reset() {
  for (auto* v : {&input_, &accumulator_, &ready_, &lastPhase_, &sumPhase_}) std::fill(v->begin(), v->end(), 0.0f);
  filled_ = window_ - hop_;
  readAt_ = 0;
}

// A hop of input completes a frame; its first output sample goes out with the sample that
// completed it, so the stream waits no longer than the frame itself.
void PitchShifter::process(const float* in, float* out, int frames) {
  while (frames > 0) {
    const int n = std::min(frames, window_ - filled_);
    std::copy(in, in + n, input_.begin() + filled_);  // all read before `out` (maybe `in`) is written
    filled_ += n;
    if (filled_ < window_) {
      std::copy(ready_.begin() + readAt_, ready_.begin() + readAt_ + n, out);
      readAt_ += n;
    } else {
      std::copy(ready_.begin() + readAt_, ready_.begin() + readAt_ + n - 1, out);
      runFrame();
      out[n - 1] = ready_[0];
      readAt_ = 1;
    }
    in += n;
    out += n;
    frames -= n;
  }
}

void PitchShifter::runFrame() {
  analyse();
  shiftSpectrum();
  lockPhases();
  synthesise();
  // The oldest hop of input leaves; the stream goes on filling from there.
  std::copy(input_.begin() + hop_, input_.begin() + window_, input_.begin());
  filled_ = window_ - hop_;
}

// Magnitude, phase and true frequency (in bins) of every bin. The frame is turned by half
// its length before the transform, so its centre is sample 0 and the bins of one partial
// share a phase. A frame shorter than the transform has zeros in the middle, between its
// second half (at the start) and its first (at the end).
void PitchShifter::analyse() {
  Plan& p = plan();
  const int half = window_ / 2, tail = fft_ - half;
  for (int n = 0; n < half; ++n) {
    frame_[size_t(n)] = input_[size_t(n + half)] * p.window[size_t(n + half)];
    frame_[size_t(n + tail)] = input_[size_t(n)] * p.window[size_t(n)];
  }
  std::fill(frame_.begin() + half, frame_.begin() + tail, 0.0f);
  p.fft.forward(frame_.data(), re_.data(), im_.data());
  const int count = fft_ / 2 + 1;
  const float* __restrict re = re_.data();
  const float* __restrict im = im_.data();
  float* __restrict magnitude = magnitude_.data();
  for (int k = 0; k < count; ++k) magnitude[k] = std::sqrt(re[k] * re[k] + im[k] * im[k]);
  const float advance = kTwoPi * float(hop_) / float(fft_);  // phase a bin-centred partial gains per hop, per bin
  for (int k = 0; k < count; k += 4) {
    const Float4 phase = fastAtan2(load4(&im_[size_t(k)]), load4(&re_[size_t(k)]));
    const Float4 drift = wrapPhase(phase - load4(&lastPhase_[size_t(k)]) - ramp4(k) * advance);
    store4(&lastPhase_[size_t(k)], phase);
    store4(&phase_[size_t(k)], phase);
    store4(&bins_[size_t(k)], ramp4(k) + drift * (1.0f / advance));
  }
}

// Output bin j takes what was at bin j / pitch. Worked out again only when the pitch or the
// size changes, not every frame.
void PitchShifter::mapBins() {
  const int count = fft_ / 2 + 1;
  const float inverse = 1.0f / pitch_;
  silentFrom_ = count;
  for (int j = 0; j < count; ++j) {
    const float at = float(j) * inverse;
    const int k = int(at);
    if (k >= count - 1) {
      silentFrom_ = j;
      break;
    }
    lower_[size_t(j)] = k;
    weight_[size_t(j)] = at - float(k);
    source_[size_t(j)] = weight_[size_t(j)] < 0.5f ? k : k + 1;
  }
  for (int j = silentFrom_; j < kBinSpace; ++j) source_[size_t(j)] = count - 1;
}

// Magnitudes interpolated (and scaled so a partial keeps its loudness), the true frequency
// multiplied by the pitch.
void PitchShifter::shiftSpectrum() {
  const int count = fft_ / 2 + 1;
  const float gain = loudness_ / pitch_;
  const float* __restrict magnitude = magnitude_.data();
  const float* __restrict bins = bins_.data();
  const int* __restrict lower = lower_.data();
  const float* __restrict weight = weight_.data();
  const int* __restrict source = source_.data();
  float* __restrict outMagnitude = outMagnitude_.data();
  float* __restrict outBins = outBins_.data();
  for (int j = 0; j < silentFrom_; ++j) {
    const int k = lower[j];
    const float t = weight[j];
    outMagnitude[j] = ((1.0f - t) * magnitude[k] + t * magnitude[k + 1]) * gain;
    outBins[j] = bins[source[j]] * pitch_;
  }
  // Past the last bin too, up to the end of the last four-bin step: peak finding looks one
  // bin beyond the last, and the four-at-a-time loops read the rest.
  for (int j = silentFrom_; j < count + 3; ++j) {
    outMagnitude[j] = 0.0f;
    outBins[j] = float(j);
  }
}

// Each bin's phase runs on at its new frequency; then every bin takes its phase from the
// nearest peak plus the phase difference it had to that peak's source in the input.
void PitchShifter::lockPhases() {
  const int count = fft_ / 2 + 1;
  const float advance = kTwoPi * float(hop_) / float(fft_);
  for (int j = 0; j < count; j += 4)
    store4(&sumPhase_[size_t(j)], load4(&sumPhase_[size_t(j)]) + advance * load4(&outBins_[size_t(j)]));
  // The peaks in order, listed without a branch per bin (they come irregularly).
  const float* m = outMagnitude_.data();
  int peaks = 0;
  for (int j = 0; j < count; ++j) {
    const float left = j > 0 ? m[j - 1] : 0.0f;
    peaks_[size_t(peaks)] = j;
    peaks += (m[j] > kPeakFloor) & (m[j] > left) & (m[j] >= m[j + 1]);
  }
  if (peaks == 0)  // nothing to lock to: every bin keeps its own phase
    for (int j = 0; j < count; ++j) outPhase_[size_t(j)] = sumPhase_[size_t(j)];
  // The bins up to half way to the next peak go with this one.
  for (int i = 0, from = 0; i < peaks; ++i) {
    const int peak = peaks_[size_t(i)];
    const int to = i + 1 < peaks ? (peak + peaks_[size_t(i + 1)]) / 2 + 1 : count;
    const float base = sumPhase_[size_t(peak)] - phase_[size_t(source_[size_t(peak)])];
    for (int j = from; j < to; ++j) outPhase_[size_t(j)] = base + phase_[size_t(source_[size_t(j)])];
    outPhase_[size_t(peak)] = sumPhase_[size_t(peak)];
    from = to;
  }
  for (int j = 0; j < count; j += 4) store4(&sumPhase_[size_t(j)], wrapPhase(load4(&outPhase_[size_t(j)])));
}

void PitchShifter::synthesise() {
  Plan& p = plan();
  for (int j = 0; j <= fft_ / 2; j += 4) {
    Float4 sine, cosine;
    sinCos(load4(&sumPhase_[size_t(j)]), sine, cosine);
    const Float4 m = load4(&outMagnitude_[size_t(j)]);
    store4(&re_[size_t(j)], m * cosine);
    store4(&im_[size_t(j)], m * sine);
  }
  p.fft.inverse(re_.data(), im_.data(), frame_.data());
  // Turned back by half a frame as it is laid over the frames before; only the frame's own
  // length is kept.
  const int half = window_ / 2, tail = fft_ - half;
  for (int n = 0; n < half; ++n) {
    accumulator_[size_t(n)] += frame_[size_t(n + tail)] * p.synthesis[size_t(n)];
    accumulator_[size_t(n + half)] += frame_[size_t(n)] * p.synthesis[size_t(n + half)];
  }
  std::copy(accumulator_.begin(), accumulator_.begin() + hop_, ready_.begin());
  std::copy(accumulator_.begin() + hop_, accumulator_.begin() + window_, accumulator_.begin());
  std::fill(accumulator_.begin() + (window_ - hop_), accumulator_.begin() + window_, 0.0f);
}

}  // namespace engine
