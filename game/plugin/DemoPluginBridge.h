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

// How the desktop's reward breaks are paced, in seconds of real time.
struct DemoTimings {
  static constexpr float kDefaultWaitSeconds = 180;
  float breakSeconds = RewardBreak::kDefaultSeconds;
  // From the start of one break until the next one is offered.
  float waitSeconds = kDefaultWaitSeconds;
};

// The plugin of the desktop game, paced like a rewarded-video network: a video is a short
// reward break that pays only when it runs to its end, and after a break none is offered
// again for a while (so every watch button hides meanwhile). There is never an exit advert
// (so the game's own quit panel opens); banners, interstitials, rating, sharing and analytics
// show nothing, and notification requests go to the log. A method the plugin does not have fails.
class DemoPluginBridge : public engine::PluginBridge {
public:
  explicit DemoPluginBridge(engine::World& world, DemoTimings timings = {}) : world_(world), timings_(timings) {}

  void call(std::string_view method, const std::vector<std::string>& args) override;

  // Whether a break can be shown now.
  bool breakReady() const;

private:
  void answer(const char* callback) const;
  void showBreak(const std::string& reward);

  engine::World& world_;
  DemoTimings timings_;
  double nextBreakAt_ = 0;  // in the world's real time
};

}  // namespace game
