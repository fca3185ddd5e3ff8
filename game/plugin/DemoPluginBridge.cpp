/*
 * Answers on the desktop the plugin methods that Ads calls by name, showing a RewardBreak where
 * the device would play a video. Showing a break also sets the time before which no other is
 * offered. Replies travel back as callbacks posted to the "Ads" object.
 */
#include "game/plugin/DemoPluginBridge.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Printable.h"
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
    // No reply means no video: Ads::HaveVideo has cleared IHaveWW before it makes this call.
    if (breakReady()) answer("SetVideoTrue");
  } else if (method == "DisplayVideo") {
    showBreak(firstArgument(method, args));
  } else if (method == "DisplayExitAd") {
    answer("NoExitPanelAd");
  } else if (method == "SendNotif") {
    engine::Log::debug("Notification request " + firstArgument(method, args));
  } else if (std::find(kSilentMethods.begin(), kSilentMethods.end(), method) == kSilentMethods.end()) {
    // Throwing makes a misspelt method name show up instead of passing as a silent one.
    throw std::invalid_argument("the plugin has no method " + std::string(method));
  }
}

bool DemoPluginBridge::breakReady() const {
  // The object test also refuses a break while another still exists, even if the time has passed.
  return world_.time().realtime() >= nextBreakAt_ && !world_.find(RewardBreak::kObjectName);
}

// Asked for while none is offered, a network has nothing to show: nothing happens, as there.
void DemoPluginBridge::showBreak(const std::string& reward) {
  if (!breakReady()) {
    engine::Log::info("Demo adverts: no reward break ready for " + engine::quote(reward));
    return;
  }
  // With a 5 second break and a 30 second wait, one shown at 100 blocks the next until 135. If
  // show returns false, the time stays as it was.
  if (RewardBreak::show(world_, reward, timings_.breakSeconds))
    nextBreakAt_ = world_.time().realtime() + double(timings_.breakSeconds) + double(timings_.waitSeconds);
}

void DemoPluginBridge::answer(const char* callback) const { world_.postCallback(Ads::kObjectName, callback, ""); }

}  // namespace game
