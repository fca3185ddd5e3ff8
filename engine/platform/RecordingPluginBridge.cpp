/*
 * A call is recorded first, then checked against the failing names, and only then answered through
 * the world. A method set both to fail and to answer therefore throws and posts nothing.
 */
#include "engine/platform/RecordingPluginBridge.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

void RecordingPluginBridge::call(std::string_view method, const std::vector<std::string>& args) {
  calls_.push_back({std::string(method), args});
  if (std::find(failing_.begin(), failing_.end(), method) != failing_.end())
    throw std::runtime_error("plugin has no method " + std::string(method));
  if (auto it = answers_.find(method); it != answers_.end())
    world_.postCallback(it->second.target, it->second.method, it->second.arg);
}

void RecordingPluginBridge::answer(std::string method, Callback callback) {
  // A second answer for the same method replaces the first.
  answers_[std::move(method)] = std::move(callback);
}

// clear() empties just the recorded calls, so the method goes on failing afterwards.
void RecordingPluginBridge::fail(std::string method) { failing_.push_back(std::move(method)); }

size_t RecordingPluginBridge::count(std::string_view method) const {
  return size_t(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

}  // namespace engine
