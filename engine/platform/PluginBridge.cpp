#include "engine/platform/PluginBridge.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// Turns whatever call() throws into a log line and false; the second handler covers types not
// derived from std::exception.
bool PluginBridge::safeCall(std::string_view method, const std::vector<std::string>& args) noexcept {
  try {
    call(method, args);
    return true;
  } catch (const std::exception& e) {
    Log::error("PluginBridge: " + std::string(method) + " failed: " + e.what());
  } catch (...) {
    Log::error("PluginBridge: " + std::string(method) + " failed");
  }
  return false;
}

}  // namespace engine
