// Rewards paid by name when the plugin reports a video watched to the end, and the plugin's
// "no exit advert" answer, in the house built by the real main-scene builder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/customization/ArrangementManager.h"
#include "game/data/CoinManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/RoomManager.h"
#include "game/plugin/PluginScenes.h"
#include "support/SavedGame.h"

namespace {

using game::Ads;
using game::Managers;
using Call = engine::RecordingPluginBridge::Call;

// The static inside the function outlives each test and is shared by every RewardTaker, whatever
// object or scene it is on, so a test can read the notes after the scene that made them is gone.
// The fixture clears it before each test.
std::vector<std::string>& received() {
  static std::vector<std::string> lines;
  return lines;
}

// Stands in for whoever collects a reward: notes each call with the scene it lives in.
class RewardTaker : public engine::Component {
public:
  void RewardPlayer() { note("RewardPlayer"); }
  void BuyForAds() { note("BuyForAds"); }
  void Collect() { note("Collect"); }
  // The argument goes into the note, so a test also sees which value was passed: EDQuit(1) in
  // scene 1 is noted as "EDQuit 1 in 1".
  void EDQuit(int i) { note("EDQuit " + std::to_string(i)); }
  ENGINE_OPERATIONS(RewardTaker, ENGINE_OP(RewardPlayer), ENGINE_OP(BuyForAds), ENGINE_OP(Collect), ENGINE_OP(EDQuit))

private:
  void note(const std::string& what) { received().push_back(what + " in " + std::to_string(gameObject().scene())); }
};

class AdsRewardTest : public ::testing::Test {
protected:
  // Scenes 2 to 7 each get one Controller with a RewardTaker, and are registered before any test
  // loads them. The plugin's record is cleared last, because loading the house and building the
  // advert object may leave calls in it and analyticsSent compares the whole record.
  AdsRewardTest() {
    Ads::resetStatics();
    received().clear();
    for (int index = 2; index <= 7; ++index)
      game_.world().registerScene(index, "Scene" + std::to_string(index), [](engine::World& w) {
        w.createObject("Controller").addComponent<RewardTaker>();
      });
    engine::Log::setEcho(false);
    game_.load("MainScene");
    game_.step(2);
    Ads::setBridge(&game_.plugin());
    game::scenes::buildAdsObject(game_.world());
    game_.step(1);
    game_.plugin().clear();
  }
  // The body of a destructor runs before the members are destroyed, so the statics are reset while
  // saved_ and the plugin handed to Ads still exist.
  ~AdsRewardTest() override { Ads::resetStatics(); }

  // The callback is posted as the plugin would post it, not called directly, so one frame is
  // stepped before the test reads any result.
  void videoEnded(const std::string& reward) {
    game_.world().postCallback(Ads::kObjectName, "VideoEndedGood", reward);
    game_.step(1);
  }
  // Reads the saved file and not the running game's balance. The answer is -1 when no balance was
  // ever written, which can't be mistaken for an empty purse.
  int storedCoins() const { return saved_.onDisk()->getInt("coins", -1); }
  // True only if the analytics call is the single plugin call since the last clear(), so a test
  // that ends several videos must clear the record between them. "Gift" is expected as
  // "VideoEnded***Gift".
  bool analyticsSent(const std::string& reward) {
    return game_.plugin().calls() == std::vector<Call>{{"FlurryCall2", {"VideoEnded***" + reward}}};
  }

  support::SavedGame saved_;
  // Refers into saved_, which therefore has to be declared first.
  support::HeadlessGame& game_ = saved_.game();
};

TEST_F(AdsRewardTest, TheGiftPays50CoinsStoredAndFlushedAndShownOnTheNextFrame) {
  // 120 + 50 gives the 170 expected below. The balance and the file are checked straight after the
  // reward, the coin display one frame later.
  Managers::Coin()->value = 120;
  Ads::IHaveWW = true;
  videoEnded("Gift");
  EXPECT_EQ(Managers::Coin()->value, 170);
  EXPECT_EQ(storedCoins(), 170) << "flushed to the file";
  EXPECT_FALSE(Ads::IHaveWW);
  EXPECT_TRUE(analyticsSent("Gift"));
  game_.step(1);
  EXPECT_EQ(game_.textOf("coinDisplay"), "170");
}

TEST_F(AdsRewardTest, ANameNotInTheTablePaysNothingButIsLoggedAndStillCounted) {
  Managers::Coin()->value = 120;
  // The look-up is exact: another case, a trailing space or an empty name finds no reward.
  for (const char* name : {"gift", "Nothing", "", "Gift "}) {
    // Without clearing the record and the log on each pass, the calls and lines of the previous
    // name would mix with those of this one.
    game_.plugin().clear();
    engine::Log::clear();
    videoEnded(name);
    EXPECT_EQ(Managers::Coin()->value, 120) << '"' << name << '"';
    EXPECT_TRUE(received().empty()) << '"' << name << '"';
    EXPECT_TRUE(engine::Log::contains("no reward is called")) << '"' << name << '"';
    EXPECT_TRUE(analyticsSent(name)) << '"' << name << '"';
  }
  engine::Log::clear();
  // The line break in the name is logged as \x0a, so the text after it can't begin a log line of
  // its own.
  videoEnded("Gift\nerror: forged");
  EXPECT_TRUE(engine::Log::contains("no reward is called 'Gift\\x0aerror: forged'")) << "shown printable";
  // Other flushes of the house may store the balance meanwhile, but never a paid one.
  EXPECT_LE(storedCoins(), 120);
}

TEST_F(AdsRewardTest, TheSleepSpeedUpGoesToTheArrangementManager) {
  // The taker sits on the manager's own object in the house, which is scene 1, hence "Collect in
  // 1".
  Managers::Arrangement()->gameObject().addComponent<RewardTaker>();
  game_.step(1);
  videoEnded("Sleep");
  EXPECT_EQ(received(), std::vector<std::string>{"Collect in 1"});
  EXPECT_TRUE(analyticsSent("Sleep"));
}

TEST_F(AdsRewardTest, EachSceneRewardGoesToTheControllerOfItsOwnLoadedSceneOnly) {
  struct Reward {
    const char* name;
    int scene;
    const char* collects;
  };
  const Reward rewards[] = {
      {"DoubleCoinsSwitch", 2, "RewardPlayer"}, {"DoubleCoinsNumber", 3, "RewardPlayer"},
      {"DoubleCoinsDrop", 4, "RewardPlayer"},   {"DoubleCoinsTowerJump", 5, "RewardPlayer"},
      {"DoubleCoinsWhackMole", 6, "RewardPlayer"}, {"Sminka", 7, "BuyForAds"},
  };
  // Each pass loads the scene the reward belongs to and expects exactly one note.
  // "DoubleCoinsDrop", for example, must give "RewardPlayer in 4".
  for (const Reward& reward : rewards) {
    game_.load("Scene" + std::to_string(reward.scene));
    received().clear();
    game_.plugin().clear();
    videoEnded(reward.name);
    EXPECT_EQ(received(), std::vector<std::string>{std::string(reward.collects) + " in " + std::to_string(reward.scene)})
        << reward.name;
    EXPECT_TRUE(analyticsSent(reward.name)) << reward.name;
  }

  // A video that ends after its game was left pays nothing.
  received().clear();
  // Scene 7 is still loaded from the last pass. Its Controller has a RewardPlayer too, but
  // "DoubleCoinsSwitch" belongs to scene 2 and must not reach it.
  engine::Log::clear();
  videoEnded("DoubleCoinsSwitch");
  EXPECT_TRUE(received().empty());
  EXPECT_TRUE(engine::Log::contains("'DoubleCoinsSwitch' has no RewardPlayer"));
}

TEST_F(AdsRewardTest, NoExitAdvertOpensTheGamesOwnQuitPanelThroughTheRoomManager) {
  game::RoomManager::instance->gameObject().addComponent<RewardTaker>();
  game_.step(1);
  game_.world().postCallback(Ads::kObjectName, "NoExitPanelAd", "");
  game_.step(1);
  EXPECT_EQ(received(), std::vector<std::string>{"EDQuit 1 in 1"});

  // Outside the house there is no quit panel to open.
  game_.load("Scene2");
  // The first half left a note, which has to go before the empty list can show that nothing was
  // called here.
  received().clear();
  game_.world().postCallback(Ads::kObjectName, "NoExitPanelAd", "");
  game_.step(1);
  EXPECT_TRUE(received().empty());
  EXPECT_TRUE(engine::Log::contains("no room manager"));
}

}  // namespace
