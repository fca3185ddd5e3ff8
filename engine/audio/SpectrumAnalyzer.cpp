#include "engine/audio/SpectrumAnalyzer.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {

SpectrumAnalyzer::SpectrumAnalyzer()
    : plan_(kiss_fftr_alloc(kSize, 0, nullptr, nullptr)), bins_(2 * (kBins + 1), 0.0f) {
  constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
  // The periodic form (divided by N, not N - 1) is the one FFT analysis wants.
  for (int n = 0; n < kSize; ++n) {
    const double x = 2.0 * std::numbers::pi * n / kSize;
    blackmanHarris_[n] = float(a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x));
  }
  blackmanHarrisSum_ = std::accumulate(blackmanHarris_.begin(), blackmanHarris_.end(), 0.0f);
}

SpectrumAnalyzer::~SpectrumAnalyzer() { kiss_fftr_free(plan_); }

void SpectrumAnalyzer::analyze(std::span<const float, kSize> history, SpectrumWindow window,
                               std::span<float, kBins> out) {
  const bool shaped = window == SpectrumWindow::BlackmanHarris;
  for (int n = 0; n < kSize; ++n) shaped_[n] = shaped ? history[n] * blackmanHarris_[n] : history[n];
  auto* bins = reinterpret_cast<kiss_fft_cpx*>(bins_.data());
  kiss_fftr(plan_, shaped_.data(), bins);
  // Twice the window's sum turns a bin-centred sine of amplitude A into A.
  const float scale = 2.0f / (shaped ? blackmanHarrisSum_ : float(kSize));
  for (int k = 0; k < kBins; ++k) out[k] = std::hypot(bins[k].r, bins[k].i) * scale;
}

}  // namespace engine
