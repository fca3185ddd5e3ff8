#include "game/plugin/Ads.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/platform/Printable.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/base/SceneIds.h"
#include "game/data/CoinManager.h"

namespace game {

bool Ads::IHaveWW = false;
bool Ads::ForTest = false;
engine::PluginBridge* Ads::bridge_ = nullptr;

namespace {

// Rewards collected by the controller of a scene of their own, by build index.
struct SceneReward {
  std::string_view name;
  int sceneIndex;
  std::string_view operation;
};
constexpr std::array kSceneRewards{
    SceneReward{"DoubleCoinsSwitch", 2, "RewardPlayer"},    SceneReward{"DoubleCoinsDrop", 4, "RewardPlayer"},
    SceneReward{"DoubleCoinsNumber", 3, "RewardPlayer"},    SceneReward{"DoubleCoinsTowerJump", 5, "RewardPlayer"},
    SceneReward{"DoubleCoinsWhackMole", 6, "RewardPlayer"}, SceneReward{"Sminka", 7, "BuyForAds"},
};

engine::Component* componentAnswering(const engine::World& world, int sceneIndex, std::string_view operation) {
  for (const auto& object : world.objects()) {
    if (object->scene() != sceneIndex || object->isDestroyed() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components())
      if (component->operations().find(operation)) return component.get();
  }
  return nullptr;
}

}  // namespace

void Ads::setBridge(engine::PluginBridge* bridge) { bridge_ = bridge; }

void Ads::resetStatics() {
  IHaveWW = false;
  ForTest = false;
  bridge_ = nullptr;
}

// The device is not there in development, and a test switch keeps it out on purpose.
bool Ads::callPlugin(std::string_view method, const std::vector<std::string>& args) {
  if (ForTest || engine::Application::isDevelopmentEnvironment() || !bridge_) return false;
  return bridge_->safeCall(method, args);
}

void Ads::DisplayBanner(const std::string& x) { callPlugin("DisplayBanner", {x}); }
void Ads::CloseBanner() { callPlugin("CloseBanner", {""}); }
void Ads::DisplayInterstitial() { callPlugin("DisplayInterstitial"); }
void Ads::DisplayStartInterstital() { callPlugin("DisplayStartInterstital"); }
void Ads::DisplayExitAd() { callPlugin("DisplayExitAd"); }
void Ads::RateIt() { callPlugin("Rate"); }
void Ads::Share() { callPlugin("Share"); }
void Ads::Flurry(const std::string& what) { callPlugin("FlurryCall", {what}); }
void Ads::Flurry2(const std::string& what, const std::string& what2) { callPlugin("FlurryCall2", {what + "***" + what2}); }
void Ads::MoveToBack() { callPlugin("MoveToBack", {""}); }

// The buttons hide until the plugin says again that a video is ready.
void Ads::HaveVideo() {
  if (!ForTest) IHaveWW = false;
  callPlugin("HaveVideo", {""});
}

void Ads::DisplayVideo(const std::string& Video) {
  if (!ForTest) IHaveWW = false;
  callPlugin("DisplayVideo", {Video});
}

void Ads::SendNotif(const std::string& what) {
  if (callPlugin("SendNotif", {what})) engine::Log::debug("SendNotifUnity");
}

void Ads::SetVideoTrue(std::string) { IHaveWW = true; }

void Ads::VideoEndedGood(std::string Video) {
  IHaveWW = false;
  payReward(Video);
  Flurry2("VideoEnded", Video);
}

void Ads::payReward(const std::string& name) {
  if (name == "Gift") return payGift();
  if (name == "Sleep") return collectSleepSpeedUp();
  for (const SceneReward& reward : kSceneRewards)
    if (reward.name == name) return rewardSceneController(reward.sceneIndex, reward.operation, name);
  // The name comes from the plugin: shown printable.
  engine::Log::warning("Ads: no reward is called " + engine::quote(name) + "; nothing paid");
}

void Ads::payGift() {
  CoinManager* coins = Managers::Coin();
  if (!coins) {
    engine::Log::warning("Ads: the gift found no coin manager; nothing paid");
    return;
  }
  coins->earn(kGiftCoins, CoinRule::Gift);
  engine::Prefs::active().save();
}

// Sent to the managers' object, so whatever collects the speed-up beside the arrangement
// manager gets it.
void Ads::collectSleepSpeedUp() {
  engine::GameObject* managers = Managers::object();
  if (!managers || !Managers::arrangementView()) {
    engine::Log::warning("Ads: the sleep speed-up found no arrangement manager; nothing paid");
    return;
  }
  managers->sendMessage("Collect");
}

// A video finished after its scene was left pays nothing.
void Ads::rewardSceneController(int sceneIndex, std::string_view operation, const std::string& name) {
  engine::Component* controller = componentAnswering(world(), sceneIndex, operation);
  if (!controller) {
    engine::Log::warning("Ads: the reward '" + name + "' has no " + std::string(operation) +
                         " in the loaded scenes; nothing paid");
    return;
  }
  controller->call(operation);
}

// The live room manager opens the game's own quit panel; outside the house there is none.
void Ads::NoExitPanelAd(std::string) {
  engine::Component* room = componentAnswering(world(), scenes::kMainSceneIndex, "EDQuit");
  if (!room) {
    engine::Log::warning("Ads: no room manager to open the quit panel");
    return;
  }
  room->gameObject().sendMessage("EDQuit", 1);
}

void Ads::onCreate() { world().setPersistent(gameObject()); }

void Ads::onStart() {
  startRoutine(CheckVideo(), "CheckVideo");
  ForTest = false;
}

// Real time, so a paused game still learns when a video becomes available.
engine::Routine Ads::CheckVideo() {
  for (;;) {
    HaveVideo();
    co_await engine::wait::real_seconds(kVideoPollSeconds);
  }
}

}  // namespace game
