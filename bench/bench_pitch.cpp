// The talk-back pitch shift as the audio callback runs it: speed (seconds of sound per second
// of work) at each FFT size, and heap allocations per callback, which must stay at zero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/PitchShifter.h"
#include "engine/audio/VoiceMixer.h"

namespace {

constexpr int kRate = 48000;
constexpr int kCallback = 1024;  // frames the SDL device asks for at a time

std::vector<float> voiceLike(int frames) {
  std::vector<float> x(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double phase = 2 * std::numbers::pi * 190.0 * i / kRate;
    double s = 0;
    for (int h = 1; h <= 8; ++h) s += std::sin(h * phase) / h;
    x[size_t(i)] = float(0.2 * s);
  }
  return x;
}

void BM_PitchShifter(benchmark::State& state) {
  engine::PitchShifter shifter;
  shifter.setFftSize(float(state.range(0)));
  shifter.setPitch(1.6f);
  std::vector<float> block = voiceLike(kCallback);
  std::vector<float> out(block.size());
  shifter.process(block.data(), out.data(), kCallback);
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    shifter.process(block.data(), out.data(), kCallback);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs_per_callback"] = double(bench::heapAllocations() - before) / double(state.iterations());
  state.counters["x_real_time"] =
      benchmark::Counter(double(state.iterations()) * kCallback / kRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PitchShifter)->Arg(256)->Arg(1024)->Arg(2048)->Arg(4096);

// The mixer's whole callback with one voice on the talk-back bus.
void BM_TalkBackBusCallback(benchmark::State& state) {
  engine::VoiceMixer mixer;
  engine::PitchShifter shifter;
  const std::vector<int16_t> voice = engine::toPcm16(voiceLike(kRate));  // as a clip keeps it
  mixer.apply({.kind = engine::AudioCommand::Kind::Effect, .bus = 1, .shifter = &shifter, .pitch = 1.6f, .fftSize = 1024});
  mixer.apply({.kind = engine::AudioCommand::Kind::Start, .slot = 0, .loop = true, .gain = 1.0f, .step = 1.0,
               .samples = voice.data(), .frames = int64_t(voice.size()), .channels = 1, .bus = 1});
  std::vector<float> out(2 * kCallback);
  mixer.render(out.data(), kCallback);
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    mixer.render(out.data(), kCallback);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs_per_callback"] = double(bench::heapAllocations() - before) / double(state.iterations());
}
BENCHMARK(BM_TalkBackBusCallback);

}  // namespace

BENCHMARK_MAIN();
