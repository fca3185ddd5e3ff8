// The catalogue loader on any Items.json: it starts, or stops with a StartupError; nothing else.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FuzzInput.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/base/StartupError.h"
#include "game/data/DatabaseManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once per process and named by process id, so parallel runs do not overwrite each other's
  // file.
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("catalogue-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  const std::string_view text = fuzz::text(data, size);
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the loader opens it.
  std::ofstream(folder / "Items.json", std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(size));
  engine::Resources::setAssetRoot(folder);
  engine::World world;
  auto& database = world.createObject("Managers").addComponent<game::DatabaseManager>();
  try {
    database.Startup();
    database.GetLevelList();
  } catch (const game::StartupError&) {
  }
  return 0;
}
