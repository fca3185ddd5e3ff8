#pragma once
#include <memory>
#include <string_view>

#include "game/plugin/DemoPluginBridge.h"

namespace engine {
class PluginBridge;
class World;
}  // namespace engine

namespace game {

// The plugin for the "--ads" choice: "demo" (paced by `timings`) or "off". Any other word
// throws std::invalid_argument naming it and the words allowed.
std::unique_ptr<engine::PluginBridge> makePluginBridge(std::string_view mode, engine::World& world,
                                                       DemoTimings timings = {});

}  // namespace game
