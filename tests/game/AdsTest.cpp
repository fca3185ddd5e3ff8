// The advert bridge's own rules: the plugin interface, the gates that keep the plugin out, a
// failing plugin, the availability poll and the watch-video buttons.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingPluginBridge.h"
#include "game/plugin/Ads.h"
#include "game/plugin/DugmeVideo.h"
#include "game/plugin/PluginScenes.h"

namespace {

using game::Ads;
using Call = engine::RecordingPluginBridge::Call;

// A bare world with a recording plugin and no house. The statics of Ads and Application outlive a
// test, so they are reset both before and after each one. The bridge is set after resetStatics, in
// a constructor body that runs once the members exist.
class AdsTest : public ::testing::Test {
protected:
  AdsTest() {
    Ads::resetStatics();
    engine::Application::reset();
    engine::Log::clear();
    engine::Log::setEcho(false);
    Ads::setBridge(&plugin);
  }
  ~AdsTest() override {
    Ads::resetStatics();
    engine::Application::reset();
  }

  // Frames of 0.1 s until `seconds` have passed.
  void run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole frame, since a float product may land
    // just below it: run(1) makes 10 ticks and run(30) makes 300.
    for (int i = 0; i < int(seconds * 10 + 0.5f); ++i) world.tick(0.1f);
  }

  engine::World world;
  // Built on world, so world must stay declared above it.
  engine::RecordingPluginBridge plugin{world};
};

// One advert operation, a way to run it, and the single plugin call it should cause.
struct Operation {
  const char* name;
  std::function<void()> run;
  Call expected;
};

// Used with the plugin let in and with it kept out. The plugin's method name can differ from the
// operation's, as RateIt calls "Rate" and Flurry calls "FlurryCall". An argument list holding one
// empty string is not equal to an empty list, so {""} and {} are not interchangeable here.
const std::vector<Operation>& everyOperation() {
  static const std::vector<Operation> ops{
      {"DisplayBanner", [] { Ads::DisplayBanner("UP"); }, {"DisplayBanner", {"UP"}}},
      {"CloseBanner", [] { Ads::CloseBanner(); }, {"CloseBanner", {""}}},
      {"DisplayInterstitial", [] { Ads::DisplayInterstitial(); }, {"DisplayInterstitial", {}}},
      {"DisplayStartInterstital", [] { Ads::DisplayStartInterstital(); }, {"DisplayStartInterstital", {}}},
      {"HaveVideo", [] { Ads::HaveVideo(); }, {"HaveVideo", {""}}},
      {"DisplayVideo", [] { Ads::DisplayVideo("Gift"); }, {"DisplayVideo", {"Gift"}}},
      {"DisplayExitAd", [] { Ads::DisplayExitAd(); }, {"DisplayExitAd", {}}},
      {"RateIt", [] { Ads::RateIt(); }, {"Rate", {}}},
      {"Share", [] { Ads::Share(); }, {"Share", {}}},
      {"Flurry", [] { Ads::Flurry("Opened"); }, {"FlurryCall", {"Opened"}}},
      {"Flurry2", [] { Ads::Flurry2("VideoEnded", "Sleep"); }, {"FlurryCall2", {"VideoEnded***Sleep"}}},
      {"MoveToBack", [] { Ads::MoveToBack(); }, {"MoveToBack", {""}}},
      {"SendNotif", [] { Ads::SendNotif("0_0_0_0_0_1"); }, {"SendNotif", {"0_0_0_0_0_1"}}},
  };
  return ops;
}

TEST_F(AdsTest, EachOperationCallsItsPluginMethodWithItsArguments) {
  for (const Operation& op : everyOperation()) {
    // With the record emptied first, comparing it to a list of one call also proves that no second
    // call was made.
    plugin.clear();
    op.run();
    EXPECT_EQ(plugin.calls(), std::vector<Call>{op.expected}) << op.name;
  }
  // Counted over the whole loop, so none of the other operations may write this line either.
  EXPECT_EQ(engine::Log::count("SendNotifUnity"), 1u) << "written after the notification request";
}

TEST_F(AdsTest, NoPluginCallIsMadeForTestsOrInDevelopmentButOnlyTheTestSwitchKeepsTheVideoFlag) {
  struct Gate {
    const char* name;
    bool forTest, development, flagKept;
  };
  // Both gates stop the plugin calls but treat the flag differently. Under ForTest, HaveVideo and
  // DisplayVideo leave IHaveWW true; in development they turn it off even though no call goes out.
  for (const Gate gate : {Gate{"ForTest", true, false, true}, Gate{"development", false, true, false}}) {
    Ads::ForTest = gate.forTest;
    engine::Application::setDevelopmentEnvironment(gate.development);
    for (const Operation& op : everyOperation()) {
      // Raised again for every operation, as an earlier one may have lowered it.
      Ads::IHaveWW = true;
      op.run();
      if (op.expected.method == "HaveVideo" || op.expected.method == "DisplayVideo") {
        EXPECT_EQ(Ads::IHaveWW, gate.flagKept) << gate.name << " " << op.name;
      }
    }
    EXPECT_TRUE(plugin.calls().empty()) << gate.name;
    EXPECT_FALSE(engine::Log::contains("SendNotifUnity")) << gate.name;
  }
}

TEST_F(AdsTest, AFailingPluginCallIsLoggedAndTheGameCarriesOn) {
  // Failures are set per method, so DisplayInterstitial below still goes through and is counted
  // once.
  plugin.fail("DisplayBanner");
  plugin.fail("SendNotif");
  EXPECT_NO_THROW(Ads::DisplayBanner("UP"));
  EXPECT_NO_THROW(Ads::SendNotif("0_0_0_0_0_1"));
  Ads::DisplayInterstitial();

  EXPECT_TRUE(engine::Log::contains("DisplayBanner failed"));
  EXPECT_TRUE(engine::Log::contains("SendNotif failed"));
  // The "SendNotifUnity" line follows a request that succeeded, so its absence shows that the
  // failure was noticed before it.
  EXPECT_FALSE(engine::Log::contains("SendNotifUnity")) << "the request did not go out";
  EXPECT_EQ(plugin.count("DisplayInterstitial"), 1u);
  EXPECT_NO_THROW(world.tick(0.1f));
}

TEST_F(AdsTest, ThePollAsksForAVideoEvery30RealSecondsAcrossSceneLoadsAndTheAnswerShowsTheButtons) {
  world.registerScene(0, "Start", game::scenes::buildAdsObject);
  world.registerScene(1, "Elsewhere", [](engine::World&) {});
  // Each HaveVideo call is answered with SetVideoTrue on the advert object, which is what raises
  // IHaveWW further down.
  plugin.answer("HaveVideo", {Ads::kObjectName, "SetVideoTrue", ""});
  // The first ask happens while ForTest is still true, so it never reaches the plugin. The first
  // recorded call therefore comes one full interval later.
  Ads::ForTest = true;  // the object's start lets the plugin in
  world.loadScene(0);
  world.tick(0.1f);
  world.tick(0.1f);
  EXPECT_FALSE(Ads::ForTest);
  EXPECT_EQ(plugin.count("HaveVideo"), 0u) << "the first ask came while the test switch was still on";

  world.loadScene(1);
  world.time().setTimeScale(0);  // a paused game still polls
  // With the two frames before the load this makes about 29.7 s, just short of the interval. One
  // more second crosses 30 s, and another 30 s crosses 60 s, giving counts of 0, 1 and 2.
  run(29.5f);
  EXPECT_EQ(plugin.count("HaveVideo"), 0u);
  EXPECT_FALSE(Ads::IHaveWW);
  run(1);
  EXPECT_EQ(plugin.count("HaveVideo"), 1u);
  EXPECT_TRUE(Ads::IHaveWW) << "the plugin answered SetVideoTrue";
  run(30);
  EXPECT_EQ(plugin.count("HaveVideo"), 2u);
  // Scene 1 builds nothing, so finding the object here shows that it survived the load.
  EXPECT_NE(world.find(Ads::kObjectName), nullptr);
}

TEST_F(AdsTest, AWatchVideoButtonShownAfreshFollowsTheVideoFlag) {
  engine::GameObject& holder = world.createObject("GameOverMenu");
  engine::GameObject& button = world.createObject("WatchVideo", &holder.transform());
  // The component sits on the menu and switches a child. It can't sit on the button itself, which
  // may be inactive when the menu is shown.
  holder.addComponent<game::DugmeVideo>().Dugme = &button;
  // The button is brought into line when its menu is shown, so the menu is switched off and on
  // before the frame. activeSelf reads the button's own switch, apart from that of its parent.
  auto showAfresh = [&] {
    holder.setActive(false);
    holder.setActive(true);
    world.tick(0.1f);
    return button.activeSelf();
  };
  Ads::IHaveWW = true;
  EXPECT_TRUE(showAfresh());
  // Starting a video lowers IHaveWW, so the button stays hidden on later showings until the flag
  // is raised again.
  Ads::DisplayVideo("DoubleCoinsWhackMole");
  EXPECT_FALSE(showAfresh()) << "no second video until the plugin says one is ready";
  world.tick(0.1f);
  EXPECT_FALSE(showAfresh());
  Ads::IHaveWW = true;
  EXPECT_TRUE(showAfresh());
}

}  // namespace
