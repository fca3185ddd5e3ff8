#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/CatalogueLayout.h"
#include "game/data/DatabaseManager.h"

namespace {

using nlohmann::json;

constexpr int kLevels = 25;

// A catalogue of `items` records spread evenly over every furniture, wardrobe and food list,
// with unlock levels spread over a 25-level table.
json generatedCatalogue(int items) {
  json document = json::object();
  const size_t lists = size_t(game::catalogue::kItemCategoryCount) + size_t(game::catalogue::kFoodCategoryCount);
  for (int i = 0; i < items; ++i) {
    const size_t list = size_t(i) % lists;
    const std::string number = std::to_string(i + 1);
    json record = {{"levelUnlock", 1 + i % kLevels}, {"price", 10 * (i % 50)}};
    if (list < game::catalogue::kItemCategoryCount) {
      const auto& category = game::catalogue::kItemCategories[list];
      record["id"] = std::string(category.section) + "-" + std::string(category.name) + "-" + number + "-Thing";
      record["title"] = "Thing " + number;
      document[std::string(category.section)][std::string(category.name)].push_back(record);
    } else {
      const std::string category(game::catalogue::kFoodCategories[list - game::catalogue::kItemCategoryCount]);
      record["id"] = "food-" + category + "-" + number + "-Snack";
      record["title"] = "Snack " + number;
      record["restors"] = 5 + i % 40;
      record["shelf"] = 1 + i % 3;
      document["food"][category].push_back(record);
    }
  }
  for (int level = 1; level <= kLevels; ++level)
    document["Levels"].push_back({{"id", level}, {"xp", 40 * level}, {"coins", 10 * level}});
  return document;
}

// One folder per catalogue size, written once for the whole run.
const std::filesystem::path& catalogueFolder(int items) {
  static std::map<int, std::filesystem::path> folders;
  auto it = folders.find(items);
  if (it != folders.end()) return it->second;
  std::string dir = (std::filesystem::temp_directory_path() / "pc-bench-catalogue-XXXXXX").string();
  if (!mkdtemp(dir.data())) dir.clear();
  if (!dir.empty()) std::ofstream(std::filesystem::path(dir) / "Items.json") << generatedCatalogue(items).dump();
  return folders.emplace(items, dir).first->second;
}

// Startup of the catalogue (read, parse, check, build every list) plus the level table the
// level manager asks for, as the main scene does it.
void BM_LoadCatalogue(benchmark::State& state) {
  const int items = int(state.range(0));
  const std::filesystem::path& folder = catalogueFolder(items);
  if (folder.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  engine::Log::setEcho(false);
  engine::Resources::setAssetRoot(folder);
  for (auto _ : state) {
    game::DatabaseManager database;
    database.Startup();
    benchmark::DoNotOptimize(database.GetLevelList());
  }
  state.SetComplexityN(items);
  engine::Resources::reset();
}

BENCHMARK(BM_LoadCatalogue)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
