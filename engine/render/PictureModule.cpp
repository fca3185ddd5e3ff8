/*
 * Finds the picture module on disk, loads it with dlopen and hands out its table of calls. Both
 * api() and the background thread go through loadOnce(), so whichever comes first does the work
 * and the other waits for the same result. Failure is remembered too: the candidates are not tried
 * a second time. The reasons gathered on the way are logged only from api().
 */
#include "engine/render/PictureModule.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"

namespace engine {
namespace {

// Kept apart from the result so that loaded() can answer without starting a load or waiting for
// one.
std::atomic<bool> loadedOnce{false};

std::filesystem::path programFolder() {
  // With an error code nothing is thrown; a failure gives an empty folder, and candidates() then
  // leaves out the installed place.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

// The module is never closed: librsvg and glib keep types registered for the life of the process.
const PcPictureApi* open(const std::filesystem::path& file, std::string& why) {
  void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!module) {
    const char* reason = dlerror();
    why += printable(file.string()) + ": " + (reason ? reason : "cannot be loaded") + "; ";
    return nullptr;
  }
  using Entry = const PcPictureApi* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(module, kPcPictureApiSymbol));
  const PcPictureApi* api = entry ? entry() : nullptr;
  // The version is compared before any call in the table is used, as a module from another build
  // may lay its table out differently.
  if (!api || api->version != kPcPictureApiVersion) {
    why += printable(file.string()) + ": not a picture module of this build; ";
    return nullptr;
  }
  return api;
}

}  // namespace

std::vector<std::filesystem::path> PictureModule::candidates() {
  std::vector<std::filesystem::path> files;
  if (const auto folder = programFolder(); !folder.empty())
    files.push_back((folder / PC_PICTURE_MODULE_BESIDE / PC_PICTURE_MODULE_NAME).lexically_normal());
  files.emplace_back(PC_PICTURE_MODULE_BUILT);
  return files;
}

const PcPictureApi* PictureModule::load(const std::vector<std::filesystem::path>& files, std::string& why) {
  why.clear();
  for (const auto& file : files) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      why += printable(file.string()) + ": no such file; ";
      continue;
    }
    if (const PcPictureApi* api = open(file, why)) {
      why.clear();
      return api;
    }
  }
  // Each reason ends in "; ", so the text stays readable when several files fail.
  if (why.size() >= 2) why.resize(why.size() - 2);  // the last "; "
  return nullptr;
}

namespace {
struct Loaded {
  const PcPictureApi* api = nullptr;
  std::string why;
};

// Loads once, on whichever thread asks first; logs nothing (the log is the game thread's).
const Loaded& loadOnce() {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] {
    loaded.api = PictureModule::load(PictureModule::candidates(), loaded.why);
    // Release here pairs with the acquire in loaded(): a thread that sees true also sees the
    // finished load.
    loadedOnce.store(loaded.api != nullptr, std::memory_order_release);
  });
  return loaded;
}

// Joined at exit, so the process never ends in the middle of loading.
struct BackgroundLoad {
  std::thread thread{[] { loadOnce(); }};
  ~BackgroundLoad() { thread.join(); }
};
}  // namespace

const PcPictureApi* PictureModule::api() {
  const Loaded& loaded = loadOnce();
  // A flag of its own, since the load may have run on the background thread, which must not log.
  static std::once_flag told;
  if (!loaded.api)
    std::call_once(told, [&] {
      Log::error("The picture module cannot be loaded, so pictures not kept from an earlier run cannot be drawn "
                 "(reinstall the game): " + loaded.why);
    });
  return loaded.api;
}

void PictureModule::loadInBackground() {
  // A function-local static, so repeated calls start just one thread.
  static BackgroundLoad load;
}

bool PictureModule::loaded() { return loadedOnce.load(std::memory_order_acquire); }

}  // namespace engine
