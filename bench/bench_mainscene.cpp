#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/data/CatalogueLayout.h"
#include "game/scenes/GameScenes.h"

namespace {

// A store of a player who has been here before and chose the last item of every slot: each
// slot of the house and of the wardrobe makes its piece or loads its texture at the start.
void fillEverySlot(engine::Prefs& prefs) {
  prefs.setInt("firstLaunch", 1);
  for (const game::catalogue::ItemCategory& category : game::catalogue::kItemCategories)
    prefs.setInt(std::string(category.section) + "." + std::string(category.name) + ".0._selectedItem", 3);
}

// A headless start of the house on an in-memory store: the scene build, the catalogue read
// and parsed from Items.json, and StartupManagers up to its end two frames later.
void BM_MainSceneStart(benchmark::State& state, bool everySlotFilled) {
  engine::Log::setEcho(false);
  for (auto _ : state) {
    auto prefs = engine::Prefs::inMemory();
    if (everySlotFilled) fillEverySlot(*prefs);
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

BENCHMARK_CAPTURE(BM_MainSceneStart, fresh, false)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_MainSceneStart, every_slot_filled, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
