#include "game/plugin/DemoPluginBridge.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/plugin/Ads.h"

namespace game {
namespace {

// Methods of the device plugin that have nothing to show on the desktop.
constexpr std::array<std::string_view, 9> kSilentMethods{
    "DisplayBanner", "CloseBanner", "DisplayInterstitial", "DisplayStartInterstital", "Rate",
    "Share",         "FlurryCall",  "FlurryCall2",         "MoveToBack",
};

const std::string& firstArgument(std::string_view method, const std::vector<std::string>& args) {
  if (args.empty()) throw std::invalid_argument(std::string(method) + " needs an argument");
  return args.front();
}

}  // namespace

void DemoPluginBridge::call(std::string_view method, const std::vector<std::string>& args) {
  if (method == "HaveVideo") {
    answer("SetVideoTrue");
  } else if (method == "DisplayVideo") {
    RewardBreak::show(world_, firstArgument(method, args), breakSeconds_);
  } else if (method == "DisplayExitAd") {
    answer("NoExitPanelAd");
  } else if (method == "SendNotif") {
    engine::Log::info("Notification request " + firstArgument(method, args));
  } else if (std::find(kSilentMethods.begin(), kSilentMethods.end(), method) == kSilentMethods.end()) {
    throw std::invalid_argument("the plugin has no method " + std::string(method));
  }
}

void DemoPluginBridge::answer(const char* callback) const { world_.postCallback(Ads::kObjectName, callback, ""); }

}  // namespace game
