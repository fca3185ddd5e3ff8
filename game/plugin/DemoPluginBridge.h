#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PluginBridge.h"
#include "game/plugin/RewardBreak.h"

namespace engine {
class World;
}

namespace game {

// The plugin of the desktop game: a rewarded video is a short reward break and then pays,
// a video is always available, there is never an exit advert (so the game's own quit panel
// opens), banners, interstitials, rating, sharing and analytics show nothing, and
// notification requests go to the log. A method the plugin does not have fails.
class DemoPluginBridge : public engine::PluginBridge {
public:
  explicit DemoPluginBridge(engine::World& world, float breakSeconds = RewardBreak::kDefaultSeconds)
      : world_(world), breakSeconds_(breakSeconds) {}

  void call(std::string_view method, const std::vector<std::string>& args) override;

private:
  void answer(const char* callback) const;

  engine::World& world_;
  float breakSeconds_;
};

}  // namespace game
