/*
 * Maps the mode word to a newly made bridge that the caller owns. The match is exact, case
 * included. The demo bridge keeps a reference to the world, so the world must outlive it; "off"
 * uses neither world nor timings.
 */
#include "game/plugin/PluginBridgeFactory.h"

#include <stdexcept>
#include <string>

#include "game/plugin/OffPluginBridge.h"

namespace game {

std::unique_ptr<engine::PluginBridge> makePluginBridge(std::string_view mode, engine::World& world,
                                                       DemoTimings timings) {
  if (mode == "demo") return std::make_unique<DemoPluginBridge>(world, timings);
  if (mode == "off") return std::make_unique<OffPluginBridge>();
  throw std::invalid_argument("unknown advert mode '" + std::string(mode) + "' (use demo or off)");
}

}  // namespace game
