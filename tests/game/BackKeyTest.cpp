// The back key: in the house it asks the plugin for its exit advert (the plugin having none,
// the game's own quit panel opens); held in the shop it goes back to the kitchen.

#include "RoomTestHouse.h"
#include "game/data/LevelManager.h"
#include "game/plugin/PluginScenes.h"

namespace rooms_test {
namespace {

using game::MiniGames;

// The count has to stay at 1 over three further frames, so the request hangs on the press and not
// on each frame that follows it.
TEST_F(RoomHouse, TheBackKeyInTheHouseAsksForTheExitAdvertOnce) {
  startHouse();
  pressBack();
  EXPECT_EQ(asked("DisplayExitAd"), 1u);
  game.step(3);
  EXPECT_EQ(asked("DisplayExitAd"), 1u) << "only the frame the key went down";
}

// What holds the back key off the exit advert.
struct GuardCase {
  const char* name;
  // Brings the started house into the state under test. The lambdas capture nothing, so a plain
  // function pointer can hold them.
  void (*hold)(game::RoomManager&);
};

// GoogleTest finds this by overload and prints the case's name instead of its raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class BackKeyGuard : public RoomHouse, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(BackKeyGuard, AsksForNoExitAdvert) {
  startHouse();
  GetParam().hold(room());
  // Drops the calls made by starting the house and by hold, leaving those of the key press.
  game.plugin().clear();
  pressBack();
  EXPECT_EQ(asked("DisplayExitAd"), 0u);
  EXPECT_FALSE(shown(room().QuitPanel));
}

INSTANTIATE_TEST_SUITE_P(
    WhileShown, BackKeyGuard,
    ::testing::Values(
        GuardCase{"LevelUpSplash", [](game::RoomManager&) { game::Managers::Level()->levelUpCanvas->setActive(true); }},
        GuardCase{"Supermarket", [](game::RoomManager& room) { room.goToSupermarket(); }},
        GuardCase{"MiniGamePanel", [](game::RoomManager&) { MiniGames::OpenMiniPanel = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomHouse, ForTwoSecondsAfterTheMiniGamePanelClosesTheBackKeyStillCountsAsInsideIt) {
  // Exit() starts the two seconds. The press at 1.95 s is still ignored; another 0.1 s of frames
  // takes the next one past the limit. The stored OpenMini is read with -1 as its default, so 0
  // proves that it was written.
  startHouse();
  MiniGames::OpenMiniPanel = true;
  MiniGames::OpenMini = 1;
  room().MiniGamePanel->setActive(true);
  room().Exit();
  EXPECT_FALSE(shown(room().MiniGamePanel));
  EXPECT_EQ(MiniGames::OpenMini, 0);
  EXPECT_EQ(game.prefs().getInt("OpenMini", -1), 0);

  game.run(1.9f, 0.05f);
  pressBack();
  EXPECT_EQ(asked("DisplayExitAd"), 0u) << "1.95 s after";
  game.run(0.1f, 0.05f);
  pressBack();
  EXPECT_EQ(asked("DisplayExitAd"), 1u) << "past 2 s";
}

TEST_F(RoomHouse, HeldInTheShopTheBackKeyOpensTheKitchenAfterAFifthOfASecondOncePerFrameHeld) {
  startHouse({.room = int(game::Rooms::Kitchen)});
  room().goToSupermarket();
  MiniGames::OpenMiniPanel = true;
  game.plugin().clear();
  // Four held frames and one released frame of 0.02 s make 0.1 s, so the shop is still open. Every
  // held frame starts its own 0.2 s wait. The last begins at about 0.08 s and ends at about 0.28
  // s, inside the 0.3 s run in total, hence four interstitials.
  input().setBack(true);
  game.step(4, 0.02f);
  input().setBack(false);
  game.step(1, 0.02f);
  EXPECT_TRUE(shown(room().Supermarket)) << "0.1 s after the key went down";

  game.run(0.2f, 0.02f);
  EXPECT_EQ(shownRoom(), "Kitchen");
  EXPECT_EQ(asked("DisplayInterstitial"), 4u) << "one kitchen for every frame the key was held";
  EXPECT_EQ(asked("DisplayExitAd"), 0u);
  EXPECT_FALSE(MiniGames::OpenMiniPanel);
}

TEST_F(RoomHouse, WithNoExitAdvertThePluginsAnswerOpensTheQuitPanel) {
  startHouse();
  game::scenes::buildAdsObject(game.world());
  game.step(1);
  // The recording plugin replies through the advert object, so that object must be built first,
  // and a further frame is stepped before the panel is checked.
  game.plugin().answer("DisplayExitAd", {game::Ads::kObjectName, "NoExitPanelAd", ""});
  pressBack();
  game.step(1);
  EXPECT_TRUE(shown(room().QuitPanel));
  EXPECT_TRUE(room().OpenPause);
}

}  // namespace
}  // namespace rooms_test
