#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PluginBridge.h"

namespace engine {

class World;

// A plugin stand-in for tests: keeps every call, can answer a method with a callback and
// can fail a method the way a device lacking it would.
class RecordingPluginBridge : public PluginBridge {
public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
  };
  struct Callback {
    std::string target;  // object name
    std::string method;  // operation on that object
    std::string arg;
  };

  explicit RecordingPluginBridge(World& world) : world_(world) {}

  void call(std::string_view method, const std::vector<std::string>& args) override;

  // Every later call of `method` posts this callback to the world.
  void answer(std::string method, Callback callback);
  // Every later call of `method` throws std::runtime_error (after being recorded).
  void fail(std::string method);

  const std::vector<Call>& calls() const { return calls_; }
  size_t count(std::string_view method) const;
  void clear() { calls_.clear(); }

private:
  World& world_;
  std::vector<Call> calls_;
  std::map<std::string, Callback, std::less<>> answers_;
  std::vector<std::string> failing_;
};

}  // namespace engine
