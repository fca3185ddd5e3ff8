#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/scenes/GameScenes.h"

namespace {

// A headless start of the house on a fresh in-memory store: the scene build, the catalogue
// read and parsed from Items.json, and StartupManagers up to its end two frames later.
void BM_MainSceneStart(benchmark::State& state) {
  engine::Log::setEcho(false);
  for (auto _ : state) {
    auto prefs = engine::Prefs::inMemory();
    engine::Prefs::setActive(prefs.get());
    auto world = std::make_unique<engine::World>();
    game::scenes::registerGameScenes(*world);
    world->loadScene(game::scenes::kMainSceneName);
    world->tick(0.02f);
    const auto* managers = world->findAny("Managers")->getComponent<game::Managers>();
    while (!managers->startupFinished() && managers->startupFailure().empty()) world->tick(0.02f);
    if (!managers->startupFailure().empty()) {
      state.SkipWithError(managers->startupFailure().c_str());
      break;
    }
    state.PauseTiming();
    world.reset();
    engine::Prefs::setActive(nullptr);
    game::Managers::resetStatics();
    engine::Log::clear();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_MainSceneStart)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
