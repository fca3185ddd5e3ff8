#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The way to the device-side plugin: methods called by name with string arguments.
// The plugin answers through World::postCallback, delivered at the start of the next frame.
class PluginBridge {
public:
  virtual ~PluginBridge() = default;
  // May throw when the plugin fails (a method it does not have, a dead connection).
  virtual void call(std::string_view method, const std::vector<std::string>& args) = 0;

  // call() for callers that must carry on whatever the plugin does: a failure is logged
  // and answers false.
  bool safeCall(std::string_view method, const std::vector<std::string>& args = {}) noexcept;
};

}  // namespace engine
