#pragma once
#include <array>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace engine {

enum class SpectrumWindow {
  Rectangular,     // no shaping: loudness measures that sum raw bins use this
  BlackmanHarris,  // 4-term, side lobes below -92 dB: clean peaks
};

// Magnitude spectrum of 2048 samples in 1024 bins through kissfft. Bin k covers
// k x rate / 2048 Hz. Magnitudes are amplitude-normalised: a sine of amplitude A centred
// on a bin reads A there, whichever window is used.
class SpectrumAnalyzer {
public:
  static constexpr int kSize = 2048;
  static constexpr int kBins = kSize / 2;

  SpectrumAnalyzer();
  ~SpectrumAnalyzer();
  SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
  SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

  // `history` oldest first.
  void analyze(std::span<const float, kSize> history, SpectrumWindow window, std::span<float, kBins> out);

private:
  kiss_fftr_state* plan_;
  std::array<float, kSize> blackmanHarris_{};
  std::array<float, kSize> shaped_{};
  std::vector<float> bins_;  // kissfft complex output, re/im pairs
  float blackmanHarrisSum_ = 0.0f;
};

}  // namespace engine
