#pragma once
#include <vector>

#include "engine/audio/RealFft.h"

namespace engine {

// A phase vocoder that moves the pitch of a mono stream without changing its length.
// Every buffer for every FFT size is made up front, so process() neither allocates nor
// locks: it runs inside the audio callback. Each frame's spectrum is resampled along the
// frequency axis, partials take the phase their new frequency accumulates, and the bins
// around each spectral peak keep their phase relation to the peak, which keeps the voice
// from sounding hollow.
class PitchShifter {
public:
  static constexpr int kMinFft = 256;
  static constexpr int kMaxFft = 4096;
  static constexpr float kMinPitch = 0.5f;
  static constexpr float kMaxPitch = 2.0f;
  // Frames never span more than this many samples (32 ms at 48 kHz); a larger FFT pads the
  // frame with zeros, which gives finer bins without a longer delay.
  static constexpr int kMaxWindow = 1536;

  PitchShifter();
  PitchShifter(const PitchShifter&) = delete;
  PitchShifter& operator=(const PitchShifter&) = delete;

  // Clamped to 0.5..2; a number that is not finite leaves the factor as it is.
  void setPitch(float factor);
  float pitch() const { return pitch_; }
  // The power of two nearest to `size` (on a log scale) within 256..4096. A new size
  // restarts the stream: a gap of one latency, no click.
  void setFftSize(float size);
  static int fftSizeFor(float size);
  int fftSize() const { return fft_; }
  // Samples between a sound going in and coming out.
  int latency() const { return window_ - 1; }

  // `in` and `out` may be the same buffer.
  void process(const float* in, float* out, int frames);
  // Forgets the stream: silence in the pipeline, phases from zero.
  void reset();

private:
  struct Plan {
    explicit Plan(int size);
    RealFft fft;
    std::vector<float> window;     // analysis, the frame's length (at most kMaxWindow)
    std::vector<float> synthesis;  // the window with the transform's and the overlap's gain taken out
  };
  void mapBins();
  void runFrame();
  void analyse();
  void shiftSpectrum();
  void lockPhases();
  void synthesise();
  Plan& plan();

  std::vector<Plan> plans_;  // 256, 512, 1024, 2048, 4096
  int fft_ = 2048;
  int window_ = kMaxWindow;  // samples in a frame
  int hop_ = kMaxWindow / 3;
  float pitch_ = 1.0f;
  float loudness_ = 1.0f;

  // Time domain, kMaxFft each.
  std::vector<float> input_, accumulator_, ready_, frame_;
  int filled_ = 0;  // samples of input_ holding the stream
  int readAt_ = 0;  // next sample of ready_ to put out
  // Frequency domain, kMaxFft / 2 + 1 bins each, padded to a whole number of four-bin steps.
  std::vector<float> re_, im_;
  std::vector<float> magnitude_, phase_, lastPhase_, bins_;
  std::vector<float> outMagnitude_, outBins_, outPhase_, sumPhase_;
  std::vector<int> source_, peaks_;
  // Where each output bin comes from at this pitch and size: bins lower_ and lower_ + 1,
  // weighted 1 - weight_ and weight_; source_ is the nearer. From silentFrom_ on, nowhere.
  std::vector<int> lower_;
  std::vector<float> weight_;
  int silentFrom_ = 0;
};

}  // namespace engine
