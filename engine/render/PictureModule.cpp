#include "engine/render/PictureModule.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"

namespace engine {
namespace {

std::atomic<bool> loadedOnce{false};

std::filesystem::path programFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

// The module is never closed: librsvg and glib keep types registered for the life of the process.
const PcPictureApi* open(const std::filesystem::path& file, std::string& why) {
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* reason = dlerror();
    why += printable(file.string()) + ": " + (reason ? reason : "cannot be loaded") + "; ";
    return nullptr;
  }
  using Entry = const PcPictureApi* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(module, kPcPictureApiSymbol));
  const PcPictureApi* api = entry ? entry() : nullptr;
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
  if (why.size() >= 2) why.resize(why.size() - 2);  // the last "; "
  return nullptr;
}

const PcPictureApi* PictureModule::api() {
  static std::once_flag once;
  static const PcPictureApi* api = nullptr;
  std::call_once(once, [] {
    std::string why;
    api = load(candidates(), why);
    if (!api)
      Log::error("The picture module cannot be loaded, so pictures not kept from an earlier run cannot be drawn "
                 "(reinstall the game): " + why);
    loadedOnce.store(api != nullptr, std::memory_order_release);
  });
  return api;
}

bool PictureModule::loaded() { return loadedOnce.load(std::memory_order_acquire); }

}  // namespace engine
