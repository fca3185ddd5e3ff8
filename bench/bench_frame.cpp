// One frame of a busy world: 1,000 components with update hooks and 1,000 routines
// waiting on seconds. Also counts heap allocations per frame in the steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/World.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocator; GCC cannot see that they pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  long before = g_allocations.load();
  for (auto _ : state) {
    w.tick(1.f / 60.f);
    ++frames;
  }
  long allocations = g_allocations.load() - before;
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_FrameWith1000UpdatesAnd1000Routines)->Unit(benchmark::kMicrosecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
