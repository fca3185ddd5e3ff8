// The desktop plugin: the reward break standing in for a rewarded video, the answers it gives
// at once, what it leaves silent, and the choice between it and no plugin.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/base/Managers.h"
#include "game/data/CoinManager.h"
#include "game/plugin/Ads.h"
#include "game/plugin/DemoPluginBridge.h"
#include "game/plugin/OffPluginBridge.h"
#include "game/plugin/PluginBridgeFactory.h"
#include "game/plugin/RewardBreak.h"
#include "game/rooms/RoomManager.h"
#include "game/plugin/PluginScenes.h"
#include "support/HeadlessGame.h"

namespace {

using game::Ads;
using game::Managers;

constexpr float kBreakSeconds = 3;
// Counted from the start of a break, so it has to be longer than the break itself for the refusals
// below to be seen.
constexpr float kWaitSeconds = 60;

// Notes the quit panel being asked for.
class QuitPanelWatch : public engine::Component {
public:
  int opened = 0;
  // Adds up the arguments instead of counting calls, so the expected total of 1 also checks the
  // value passed.
  void EDQuit(int i) { opened += i; }
  ENGINE_OPERATIONS(QuitPanelWatch, ENGINE_OP(EDQuit))
};

class DemoBridgeTest : public ::testing::Test {
protected:
  // The bridge is set before the Ads object gets its first frames, so that its opening poll
  // reaches demo_. The coins are set last, giving each test a known 120; a Gift adds 50.
  DemoBridgeTest() {
    Ads::resetStatics();
    engine::Log::setEcho(false);
    game_.load("MainScene");
    game_.step(2);
    game::scenes::buildAdsObject(game_.world());
    Ads::setBridge(&demo_);
    game_.step(2);  // the first poll is answered
    Managers::Coin()->value = 120;
  }
  // This body runs while demo_ still exists, so the statics are reset before the bridge they were
  // given is gone.
  ~DemoBridgeTest() override { Ads::resetStatics(); }

  bool breakShown() { return game_.world().find(game::RewardBreak::kObjectName) != nullptr; }
  int coins() const { return Managers::Coin()->value; }

  support::HeadlessGame game_;
  // Must stay below game_: members are built in declaration order and this one needs game_'s
  // world, and it is destroyed first.
  game::DemoPluginBridge demo_{game_.world(), {.breakSeconds = kBreakSeconds, .waitSeconds = kWaitSeconds}};
};

// Like a video network: one break, then none until the wait from its start is over, so every
// watch button hides meanwhile; asking for a video then shows nothing and pays nothing.
TEST_F(DemoBridgeTest, AfterABreakNoVideoIsOfferedUntilTheWaitIsOver) {
  EXPECT_TRUE(Ads::IHaveWW) << "the first poll finds a video";
  Ads::DisplayVideo("Gift");
  game_.run(kBreakSeconds + 1);
  ASSERT_EQ(coins(), 170);

  // About 4 of the 60 seconds have passed. The answer to the poll is read one frame later.
  Ads::HaveVideo();
  game_.step(1);
  EXPECT_FALSE(Ads::IHaveWW);
  Ads::DisplayVideo("Gift");
  game_.step(1);
  EXPECT_FALSE(breakShown());
  EXPECT_TRUE(engine::Log::contains("no reward break ready for 'Gift'"));

  // Brings the time since the break began to about 64 seconds, past the wait.
  game_.run(kWaitSeconds);
  Ads::HaveVideo();
  game_.step(1);
  EXPECT_TRUE(Ads::IHaveWW) << "the wait is counted from the start of the last break";
  Ads::DisplayVideo("Gift");
  game_.run(kBreakSeconds + 1);
  EXPECT_EQ(coins(), 220);
}

TEST_F(DemoBridgeTest, TheRewardBreakCountsDownInRealTimeAndPaysWhenItEnds) {
  Ads::DisplayVideo("Gift");
  game_.step(1);
  ASSERT_TRUE(breakShown());
  EXPECT_EQ(game_.textOf("RewardBreakCountdown"), "3");
  game_.world().time().setTimeScale(0);  // a paused game does not hold the break
  // The text shows the seconds left, rounded up: about 1.5 s in, 1.5 remain and it reads 2; after
  // 13 more steps about 0.2 remain and it reads 1. Four further steps pass the end.
  game_.step(15, 0.1f);
  EXPECT_EQ(game_.textOf("RewardBreakCountdown"), "2");
  game_.step(13, 0.1f);
  EXPECT_EQ(game_.textOf("RewardBreakCountdown"), "1");
  EXPECT_EQ(coins(), 120);
  game_.step(4, 0.1f);
  EXPECT_FALSE(breakShown());
  EXPECT_EQ(coins(), 170);
  // Four more seconds, longer than a whole break, give a second payment time to show up.
  game_.step(40, 0.1f);
  EXPECT_EQ(coins(), 170) << "paid once";
}

TEST_F(DemoBridgeTest, ClosingTheBreakEarlyEndsItAtOnceAndPaysNothing) {
  Ads::DisplayVideo("Gift");
  game_.run(1);
  EXPECT_EQ(game_.textOf("RewardBreakCloseText"), "Close, no reward");
  game_.click("RewardBreakClose");
  game_.step(1);
  EXPECT_FALSE(breakShown());
  // Runs past the moment the break would have ended, so a late payment would be caught.
  game_.run(kBreakSeconds + 1);
  EXPECT_EQ(coins(), 120);
  EXPECT_TRUE(engine::Log::contains("closed before its end; no reward for 'Gift'"));
  Ads::HaveVideo();
  game_.step(1);
  EXPECT_FALSE(Ads::IHaveWW) << "closing early does not bring the next break sooner";
}

TEST_F(DemoBridgeTest, ASecondVideoWhileTheBreakShowsIsRefused) {
  Ads::DisplayVideo("Gift");
  game_.step(1);
  Ads::DisplayVideo("Gift");
  EXPECT_TRUE(engine::Log::contains("no reward break ready"));
  game_.run(kBreakSeconds + 1);
  // Only the first request pays, 120 + 50; the refused one neither adds to it nor cancels it.
  EXPECT_EQ(coins(), 170);
}

TEST_F(DemoBridgeTest, ThereIsNeverAnExitAdvertSoTheGamesQuitPanelOpens) {
  // Placed on the RoomManager's object, where the quit request arrives as an EDQuit call.
  auto& watch = game::RoomManager::instance->gameObject().addComponent<QuitPanelWatch>();
  game_.step(1);
  Ads::DisplayExitAd();
  game_.step(1);
  EXPECT_EQ(watch.opened, 1);
}

TEST_F(DemoBridgeTest, NotificationRequestsGoToTheLogAndTheSilentMethodsShowNothing) {
  Ads::SendNotif("0_0_0_0_0_1");
  EXPECT_TRUE(engine::Log::contains("Notification request 0_0_0_0_0_1"));
  // Taken just before the silent calls, so a panel or other object left by one of them would
  // change the count.
  const size_t objects = game_.world().objects().size();
  Ads::DisplayBanner("UP");
  Ads::CloseBanner();
  Ads::DisplayInterstitial();
  Ads::DisplayStartInterstital();
  Ads::RateIt();
  Ads::Share();
  Ads::Flurry("x");
  Ads::Flurry2("x", "y");
  Ads::MoveToBack();
  game_.step(1);
  EXPECT_EQ(game_.world().objects().size(), objects);
  EXPECT_FALSE(engine::Log::contains("PluginBridge:"));
}

TEST_F(DemoBridgeTest, AMethodThePluginLacksOrAMissingArgumentFails) {
  // call reports a bad request by throwing, whether the method is unknown or its argument is
  // missing; safeCall turns the failure into false and a log line.
  EXPECT_THROW(demo_.call("DisplayRewardedInterstitial", {}), std::invalid_argument);
  EXPECT_THROW(demo_.call("DisplayVideo", {}), std::invalid_argument);
  EXPECT_FALSE(demo_.safeCall("SendNotif"));
  EXPECT_TRUE(engine::Log::contains("SendNotif needs an argument"));
}

TEST(PluginBridgeChoice, DemoAndOffAreTheChoicesAndOffAnswersNothing) {
  Ads::resetStatics();
  engine::World world;
  // The temporary bridge dies at the end of this statement, so the cast result is only compared
  // with null and never kept.
  EXPECT_NE(dynamic_cast<game::DemoPluginBridge*>(game::makePluginBridge("demo", world).get()), nullptr);
  auto off = game::makePluginBridge("off", world);
  ASSERT_NE(dynamic_cast<game::OffPluginBridge*>(off.get()), nullptr);
  try {
    game::makePluginBridge("loud", world);
    // Reached only if no exception was thrown. The message must also name the rejected mode.
    ADD_FAILURE() << "an unknown mode was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'loud'"), std::string::npos);
  }

  Ads::setBridge(off.get());
  game::scenes::buildAdsObject(world);
  // Gives the opening poll several frames in which an answer could arrive, so the flag that stays
  // false below means silence and not just a delay.
  for (int i = 0; i < 3; ++i) world.tick(0.1f);
  Ads::DisplayVideo("Gift");
  Ads::DisplayExitAd();
  for (int i = 0; i < 3; ++i) world.tick(0.1f);
  EXPECT_FALSE(Ads::IHaveWW);
  EXPECT_EQ(world.find(game::RewardBreak::kObjectName), nullptr);
  // Comes before off goes out of scope, because off owns the bridge that was handed over as a
  // plain pointer.
  Ads::resetStatics();
}

}  // namespace
