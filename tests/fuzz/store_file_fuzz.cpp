// Any bytes as the saved game's file: the store opens (set aside when damaged) and every value
// reads as its kind; never a crash.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FuzzInput.h"
#include "engine/prefs/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("store-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.sqlite3";
  const std::string_view bytes = fuzz::text(data, size);
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  auto prefs = engine::Prefs::openFile(file);
  for (const char* key : {"coins", "level", "xp", "eatValue", "_items", "timeOnSave", "CharacterName"}) {
    prefs->getInt(key, 0);
    prefs->getFloat(key, 0);
    prefs->getString(key);
  }
  prefs->setInt("coins", 1);
  prefs->save();
  return 0;
}
