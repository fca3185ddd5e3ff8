// The registry after the house is unloaded: every reader a scene of its own (a mini-game, the
// makeup scene) or a late plugin callback may use. Run under AddressSanitizer (the debug
// preset), a reader that reached a freed manager stops the test.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/Managers.h"
#include "game/base/PrefsManager.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"

using game::Managers;
using support::HeadlessGame;

namespace {

// No scene of the game uses this index.
constexpr int kStandInIndex = 8;

// What a mini-game reads and pays in its start hook, the way the mini-games are written.
class StandInGame : public engine::Component {
public:
  int32_t levelSeen = -1;
  bool prefsStarted = false;
  bool playerSeen = true;
  bool roomSeen = true;

  void onStart() override {
    Managers::Coin()->AddCoins(7);
    levelSeen = Managers::Level()->level();
    prefsStarted = Managers::Prefs() && Managers::Prefs()->status() == game::ManagerStatus::Started;
    playerSeen = Managers::Player() != nullptr;
    roomSeen = Managers::Room() != nullptr || Managers::roomView() != nullptr || Managers::object() != nullptr;
    game::PrefsManager::SetBool("standInPlayed", true);
  }
};

class HouseLeft : public ::testing::Test {
protected:
  void SetUp() override {
    game.world().registerScene(kStandInIndex, "StandIn", [this](engine::World& w) {
      standIn = &w.createObject("StandInGame").addComponent<StandInGame>();
    });
    game.prefs().setInt("coins", 120);
    game.prefs().setInt("level", 3);
    game.enterHouseFromStartScene();
    game.run(1.f);
    ASSERT_EQ(Managers::Coin()->value, 120);
    game.load("StandIn");
  }

  HeadlessGame game;
  StandInGame* standIn = nullptr;
};

}  // namespace

TEST_F(HouseLeft, AStandInGamePaysCoinsReadsTheLevelAndTheStoreAndTheNextHouseShowsTheBalance) {
  game.step(2);
  EXPECT_EQ(game.prefs().getInt("coins"), 127);
  EXPECT_EQ(standIn->levelSeen, 3);
  EXPECT_TRUE(standIn->prefsStarted);
  EXPECT_FALSE(standIn->playerSeen) << "the pet's manager went with the house";
  EXPECT_FALSE(standIn->roomSeen) << "so did the rooms";
  EXPECT_TRUE(game::PrefsManager::GetBool("standInPlayed"));

  game.load("MainScene");
  game.step(2);
  EXPECT_EQ(Managers::Coin()->value, 127);
  EXPECT_EQ(Managers::Coin()->gameObject().name(), "Managers") << "the new house's own coin manager";
  EXPECT_EQ(game.textOf("coinDisplay"), "127");
  EXPECT_EQ(game::RoomManager::instance, Managers::Room()) << "the new house's room manager";
}

TEST_F(HouseLeft, RewardsArrivingAfterTheHouseWasLeftPayIntoTheStoreOrSayWhyNot) {
  game.step(2);
  engine::Log::clear();
  game.world().postCallback("Ads", "VideoEndedGood", "Gift");
  game.world().postCallback("Ads", "VideoEndedGood", "Sleep");
  game.world().postCallback("Ads", "NoExitPanelAd", "");
  game.step(2);
  EXPECT_EQ(game.prefs().getInt("coins"), 127 + 50) << "the gift's 50 coins on top of the game's 7";
  EXPECT_TRUE(engine::Log::contains("the sleep speed-up found no arrangement manager; nothing paid"));
  EXPECT_TRUE(engine::Log::contains("no room manager to open the quit panel"));

  game.load("MainScene");
  game.step(2);
  EXPECT_EQ(Managers::Coin()->value, 177);
}

TEST_F(HouseLeft, TheRunCanEndInAnotherSceneAndTheLastingManagersGoWithIt) {
  game.step(2);
  game.world().postQuit();
  game.step(1);
  EXPECT_TRUE(game.world().hasQuit());
  EXPECT_EQ(Managers::Coin(), nullptr);
  EXPECT_EQ(Managers::Level(), nullptr);
  EXPECT_EQ(Managers::Prefs(), nullptr);
}
