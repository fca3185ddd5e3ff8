/*
 * Times save() alone on a file-backed store: each round rewrites the same keys with the clock
 * paused, then saves them with it running, in a temporary directory deleted at the end.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {

constexpr int kChangedKeys = 50;

// save() of a file store with 50 changed keys: ints, floats and short strings, as a game
// scene writes them.
void BM_SaveFiftyChangedKeys(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "pc-bench-prefs-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so the path must be a writable string.
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  auto prefs = engine::Prefs::openFile(std::filesystem::path(dir) / "prefs.sqlite3");
  std::vector<std::string> keys;
  for (int i = 0; i < kChangedKeys; ++i) keys.push_back("Item" + std::to_string(i) + "Bought");

  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new number each round makes every value differ from the one last saved.
    ++generation;
    for (int i = 0; i < kChangedKeys; ++i) {
      // Over 50 keys this gives 17 ints, 17 floats and 16 strings; a key keeps its type between
      // rounds.
      switch (i % 3) {
        case 0: prefs->setInt(keys[i], generation); break;
        case 1: prefs->setFloat(keys[i], float(generation) * 0.5f); break;
        default: prefs->setString(keys[i], "outfit-" + std::to_string(generation)); break;
      }
    }
    state.ResumeTiming();
    prefs->save();
  }
  // Let go of the store before deleting the directory its file is in.
  prefs.reset();
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SaveFiftyChangedKeys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
