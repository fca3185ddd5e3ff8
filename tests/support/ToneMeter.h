#pragma once
// Measures the frequency of the strongest partial of a stretch of sound, for the pitch-shift
// tests and benchmark: the phase a Hann-windowed FFT bin gains between two frames a few
// samples apart gives the frequency far finer than the bins are wide.
#include <kiss_fftr.h>

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace tone {

inline constexpr int kWindow = 8192;

inline std::vector<float> sine(double hertz, double seconds, int rate, float amplitude = 0.5f) {
  std::vector<float> out(size_t(seconds * rate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = amplitude * float(std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
  return out;
}

// `x` must hold kWindow + 64 samples from `at`.
inline double frequencyAt(std::span<const float> x, size_t at, int rate) {
  constexpr int kApart = 64;
  static kiss_fftr_cfg plan = kiss_fftr_alloc(kWindow, 0, nullptr, nullptr);
  std::vector<float> a(kWindow), b(kWindow);
  std::vector<kiss_fft_cpx> fa(kWindow / 2 + 1), fb(kWindow / 2 + 1);
  for (int n = 0; n < kWindow; ++n) {
    const float w = 0.5f - 0.5f * float(std::cos(2 * std::numbers::pi * n / kWindow));
    a[size_t(n)] = x[at + size_t(n)] * w;
    b[size_t(n)] = x[at + size_t(n) + kApart] * w;
  }
  kiss_fftr(plan, a.data(), fa.data());
  kiss_fftr(plan, b.data(), fb.data());
  int peak = 1;
  double best = 0;
  for (int k = 1; k < kWindow / 2; ++k)
    if (const double m = std::hypot(fa[size_t(k)].r, fa[size_t(k)].i); m > best) best = m, peak = k;
  const double pa = std::atan2(fa[size_t(peak)].i, fa[size_t(peak)].r);
  const double pb = std::atan2(fb[size_t(peak)].i, fb[size_t(peak)].r);
  const double expected = 2 * std::numbers::pi * peak * kApart / kWindow;
  const double drift = std::remainder(pb - pa - expected, 2 * std::numbers::pi);
  return (peak + drift * kWindow / (2 * std::numbers::pi * kApart)) * rate / kWindow;
}

inline double cents(double measured, double wanted) { return 1200.0 * std::log2(measured / wanted); }

inline double rms(std::span<const float> x, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += double(x[i]) * x[i];
  return std::sqrt(sum / double(count));
}

}  // namespace tone
