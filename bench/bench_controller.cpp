// The pet's controller from its file to a controller the animator can play: parsed from the
// JSON (a first run, or an edited controller) or read back from what an earlier run kept.
//   bench_controller --benchmark_filter=BM_PetControllerLoad
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/animation/AnimatorController.h"

namespace {

void BM_PetControllerLoad(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pc-bench-controllers-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const bool kept = state.range(0) != 0;
  engine::AnimatorController::keepParsedIn(std::filesystem::path(pattern));
  // An earlier run leaves the kept form behind.
  if (kept) engine::AnimatorController::load("anim/character.json");
  for (auto _ : state) {
    engine::AnimatorController::clearCache();
    if (!kept) {
      std::error_code ignored;
      std::filesystem::remove_all(pattern, ignored);
    }
    if (!engine::AnimatorController::load("anim/character.json")) state.SkipWithError("no controller");
  }
  engine::AnimatorController::keepParsedIn(std::nullopt);
  engine::AnimatorController::clearCache();
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_PetControllerLoad)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
