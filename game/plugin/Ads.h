#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/CoinRule.h"

namespace engine {
class PluginBridge;
}

namespace game {

// The game's only way to the device-side plugin: adverts, rating, sharing, analytics and the
// notification request, each a plugin method called by name with string arguments. The
// component lives on the persistent "Ads" object, where the plugin's three callbacks land.
class Ads : public engine::Component {
public:
  static constexpr const char* kObjectName = "Ads";
  static constexpr float kVideoPollSeconds = 30;
  static constexpr int kGiftCoins = kGiftPayoutCoins;

  // A rewarded video is ready: every watch-video button follows it.
  static bool IHaveWW;
  // While set, the plugin is never called.
  static bool ForTest;

  // The plugin the operations call; none leaves every call out. It must outlive its use.
  static void setBridge(engine::PluginBridge* bridge);
  static void resetStatics();

  // A failing plugin call is logged and the game carries on.
  static void DisplayBanner(const std::string& x);
  static void CloseBanner();
  static void DisplayInterstitial();
  static void DisplayStartInterstital();
  static void HaveVideo();
  static void DisplayVideo(const std::string& Video);
  static void DisplayExitAd();
  static void RateIt();
  static void Share();
  static void Flurry(const std::string& what);
  static void Flurry2(const std::string& what, const std::string& what2);
  static void MoveToBack();
  static void SendNotif(const std::string& what);

  // Callbacks from the plugin, by name with one string.
  void SetVideoTrue(std::string None);
  void VideoEndedGood(std::string Video);
  void NoExitPanelAd(std::string what);

  void onCreate() override;
  void onStart() override;

  ENGINE_OPERATIONS(Ads, ENGINE_OP(SetVideoTrue), ENGINE_OP(VideoEndedGood), ENGINE_OP(NoExitPanelAd))

private:
  // False when the call was left out or failed.
  static bool callPlugin(std::string_view method, const std::vector<std::string>& args = {});
  engine::Routine CheckVideo();
  void payReward(const std::string& name);
  static void payGift();
  static void collectSleepSpeedUp();
  // The component of the loaded scene `sceneIndex` that answers `operation` gets the call.
  void rewardSceneController(int sceneIndex, std::string_view operation, const std::string& name);

  static engine::PluginBridge* bridge_;
};

}  // namespace game
