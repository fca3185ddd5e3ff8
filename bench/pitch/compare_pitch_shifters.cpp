// The talk-back pitch shifter side by side with SoundTouch and Rubber Band (real-time mode) on
// the same input, in one run, on one core: real-time factor, pitch error in cents on sine
// sweeps from 110 to 880 Hz, and the latency each adds to a stream played as it is made.
//
//   cmake --preset release && cmake --build --preset release --target compare_pitch_shifters
//   build/release/bench/compare_pitch_shifters
//
// Built only where libsoundtouch-dev and librubberband-dev are installed; they serve as
// baselines here and nowhere else in the game.
#include <rubberband/RubberBandStretcher.h>
#include <sched.h>
#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/PitchShifter.h"
#include "tests/support/ToneMeter.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;  // what an audio callback hands over at a time

// A streaming shifter: takes a block, gives back whatever it has ready.
class Shifter {
public:
  virtual ~Shifter() = default;
  virtual void process(const float* in, int frames, std::vector<float>& out) = 0;
};

class Ours : public Shifter {
public:
  Ours(float pitch, int fft) {
    shifter_.setFftSize(float(fft));
    shifter_.setPitch(pitch);
  }
  void process(const float* in, int frames, std::vector<float>& out) override {
    const size_t at = out.size();
    out.resize(at + size_t(frames));
    shifter_.process(in, out.data() + at, frames);
  }

private:
  engine::PitchShifter shifter_;
};

class WithSoundTouch : public Shifter {
public:
  explicit WithSoundTouch(float pitch) {
    st_.setSampleRate(kRate);
    st_.setChannels(1);
    st_.setPitch(pitch);
  }
  void process(const float* in, int frames, std::vector<float>& out) override {
    st_.putSamples(in, uint32_t(frames));
    float got[4096];
    while (const uint32_t n = st_.receiveSamples(got, 4096)) out.insert(out.end(), got, got + n);
  }

private:
  soundtouch::SoundTouch st_;
};

class WithRubberBand : public Shifter {
public:
  WithRubberBand(float pitch, bool finer)
      : rb_(kRate, 1,
            RubberBand::RubberBandStretcher::OptionProcessRealTime | RubberBand::RubberBandStretcher::OptionThreadingNever |
                (finer ? RubberBand::RubberBandStretcher::OptionEngineFiner : RubberBand::RubberBandStretcher::OptionEngineFaster),
            1.0, pitch) {
    rb_.setMaxProcessSize(kBlock);
  }
  void process(const float* in, int frames, std::vector<float>& out) override {
    rb_.process(&in, size_t(frames), false);
    float got[4096];
    float* channels[] = {got};
    while (rb_.available() > 0) {
      const size_t n = rb_.retrieve(channels, std::min<size_t>(4096, size_t(rb_.available())));
      out.insert(out.end(), got, got + n);
    }
  }

private:
  RubberBand::RubberBandStretcher rb_;
};

struct Candidate {
  std::string name;
  std::unique_ptr<Shifter> (*make)(float pitch);
};

const Candidate kCandidates[] = {
    {"ours FFT 1024", [](float p) -> std::unique_ptr<Shifter> { return std::make_unique<Ours>(p, 1024); }},
    {"ours FFT 2048", [](float p) -> std::unique_ptr<Shifter> { return std::make_unique<Ours>(p, 2048); }},
    {"SoundTouch", [](float p) -> std::unique_ptr<Shifter> { return std::make_unique<WithSoundTouch>(p); }},
    {"Rubber Band R2 (real-time)", [](float p) -> std::unique_ptr<Shifter> { return std::make_unique<WithRubberBand>(p, false); }},
    {"Rubber Band R3 (real-time)", [](float p) -> std::unique_ptr<Shifter> { return std::make_unique<WithRubberBand>(p, true); }},
};

// The whole input through in callback-sized blocks. `delay` is how far behind the input the
// output must be played so that no block ever finds it short: the wait a stream adds.
std::vector<float> run(Shifter& shifter, const std::vector<float>& input, long& delay) {
  std::vector<float> out;
  out.reserve(input.size() + 16384);
  delay = 0;
  for (size_t at = 0; at < input.size(); at += kBlock) {
    const int n = int(std::min<size_t>(kBlock, input.size() - at));
    shifter.process(input.data() + at, n, out);
    delay = std::max(delay, long(at + size_t(n)) - long(out.size()));
  }
  return out;
}

// First sample whose 64-sample mean level reaches half of `level`.
long onset(const std::vector<float>& x, float level) {
  double sum = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sum += std::fabs(x[i]);
    if (i >= 64) sum -= std::fabs(x[i - 64]);
    if (sum / 64 >= 0.5 * level) return long(i);
  }
  return -1;
}

struct Latency {
  long content = 0;  // the shifted sound's place in the output behind its place in the input
  long total = 0;    // plus the stream's wait
};

// Half a second of silence, then a steady tone.
Latency latencyOf(const Candidate& c, float pitch) {
  std::vector<float> input(size_t(kRate / 2), 0.0f);
  const std::vector<float> tone = tone::sine(440, 1.5, kRate);
  input.insert(input.end(), tone.begin(), tone.end());
  auto shifter = c.make(pitch);
  long wait = 0;
  const std::vector<float> out = run(*shifter, input, wait);
  const float mean = 0.5f * 2 / float(std::numbers::pi);  // mean |x| of a sine of amplitude 0.5
  const long in = onset(input, mean);
  const long heard = onset(out, mean * 0.8f);  // a shifter may come out a little quieter
  return {heard - in, heard - in + wait};
}

// Exponential sweep from 110 to 880 Hz over `seconds`.
std::vector<float> sweep(double seconds) {
  std::vector<float> x(size_t(seconds * kRate));
  const double k = std::log(8.0) / seconds;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = double(i) / kRate;
    x[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 110.0 * (std::exp(k * t) - 1) / k));
  }
  return x;
}

double sweepHertz(double t, double seconds) { return 110.0 * std::exp(std::log(8.0) / seconds * t); }

struct PitchError {
  double median = 0, p95 = 0;
};

PitchError pitchErrorOf(const Candidate& c, float pitch, const std::vector<float>& input, double seconds, long content) {
  auto shifter = c.make(pitch);
  long wait = 0;
  const std::vector<float> out = run(*shifter, input, wait);
  std::vector<double> errors;
  const size_t half = tone::kWindow / 2;
  for (size_t j = size_t(kRate / 2) + size_t(std::max(content, 0L)); j + tone::kWindow + 64 < out.size(); j += 2400) {
    const double t = (double(j + half) - double(content)) / kRate;
    if (t < 0.5 || t > seconds - 0.5) continue;
    errors.push_back(std::fabs(tone::cents(tone::frequencyAt(out, j, kRate), pitch * sweepHertz(t, seconds))));
  }
  std::sort(errors.begin(), errors.end());
  if (errors.empty()) return {NAN, NAN};
  return {errors[errors.size() / 2], errors[errors.size() * 95 / 100]};
}

// A voice-like test sound: eight harmonics of a gliding, trembling 120 to 250 Hz fundamental.
std::vector<float> voiceLike(double seconds) {
  std::vector<float> x(size_t(seconds * kRate));
  double phase = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = 185 + 65 * std::sin(2 * std::numbers::pi * 0.3 * t) + 4 * std::sin(2 * std::numbers::pi * 5.5 * t);
    phase += 2 * std::numbers::pi * f / kRate;
    double s = 0;
    for (int h = 1; h <= 8; ++h) s += std::sin(h * phase) / h;
    x[i] = float(0.2 * s);
  }
  return x;
}

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Seconds of sound per second of this thread's processor time, so time the shared machine
// gives to others does not count.
double realTimeFactor(const Candidate& c, const std::vector<float>& input) {
  auto shifter = c.make(1.5f);
  long wait = 0;
  const double start = threadSeconds();
  const std::vector<float> out = run(*shifter, input, wait);
  const double spent = threadSeconds() - start;
  if (out.empty()) std::printf("(no output)\n");
  return double(input.size()) / kRate / spent;
}

void onOneCore() {
  setenv("OMP_NUM_THREADS", "1", 1);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  if (sched_setaffinity(0, sizeof one, &one) != 0) std::printf("note: could not pin to one core\n");
}

}  // namespace

int main() {
  onOneCore();
  std::printf("Pitch shifters at %d Hz, mono, blocks of %d samples, one core.\n\n", kRate, kBlock);

  const std::vector<float> voice = voiceLike(20.0);
  // Rounds taking turns, the best of each kept: every shifter meets the same spells of load.
  constexpr size_t kCount = std::size(kCandidates);
  double best[kCount] = {};
  for (int round = 0; round < 5; ++round)
    for (size_t i = 0; i < kCount; ++i) best[i] = std::max(best[i], realTimeFactor(kCandidates[i], voice));
  std::printf("| shifter | real-time factor (x1.5) | added latency x1.5 (samples / ms) |\n|---|---|---|\n");
  for (size_t i = 0; i < kCount; ++i) {
    const Latency l = latencyOf(kCandidates[i], 1.5f);
    std::printf("| %s | %.0f | %ld / %.1f |\n", kCandidates[i].name.c_str(), best[i], l.total, 1000.0 * double(l.total) / kRate);
  }

  constexpr double kSweepSeconds = 24.0;
  const std::vector<float> input = sweep(kSweepSeconds);
  std::printf("\nPitch error on a sweep 110 to 880 Hz over %.0f s, |cents|: median / 95th percentile\n\n", kSweepSeconds);
  std::printf("| shifter | x0.5 | x1.5 | x2.0 |\n|---|---|---|---|\n");
  for (const Candidate& c : kCandidates) {
    std::printf("| %s |", c.name.c_str());
    for (float pitch : {0.5f, 1.5f, 2.0f}) {
      const PitchError e = pitchErrorOf(c, pitch, input, kSweepSeconds, latencyOf(c, pitch).content);
      std::printf(" %.2f / %.2f |", e.median, e.p95);
    }
    std::printf("\n");
  }
  return 0;
}
