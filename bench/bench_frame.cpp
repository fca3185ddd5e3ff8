// One frame of a busy world: 1,000 components with update hooks and 1,000 routines
// waiting on seconds. Also counts heap allocations per frame in the steady state.
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/core/World.h"

namespace {
using namespace engine;

class Busy : public Component {
public:
  void onStart() override { startRoutine(Tick()); }
  void onUpdate() override { accumulator += time().deltaTime(); }
  Routine Tick() {
    for (;;) {
      co_await wait::seconds(0.5f);
      ++wakes;
    }
  }
  float accumulator = 0;
  int wakes = 0;
};

void buildBusyWorld(World& w) {
  w.setReportFocusAtStart(false);
  w.registerScene(0, "busy", [](World& w) {
    for (int i = 0; i < 1000; ++i) w.createObject("busy").addComponent<Busy>();
  });
  w.loadScene(0);
  for (int i = 0; i < 120; ++i) w.tick(1.f / 60.f);  // past start-up and the first wakes
}

void BM_FrameWith1000UpdatesAnd1000Routines(benchmark::State& state) {
  World w;
  buildBusyWorld(w);
  long frames = 0;
  long before = bench::heapAllocations();
  for (auto _ : state) {
    w.tick(1.f / 60.f);
    ++frames;
  }
  long allocations = bench::heapAllocations() - before;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_FrameWith1000UpdatesAnd1000Routines)->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
