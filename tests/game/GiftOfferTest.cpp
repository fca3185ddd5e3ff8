/*
 * Follows the house's present from press to answer: declined, closed by the quit panel, or
 * accepted for coins. The fixture starts a house, switches the present on and lets a frame pass;
 * the tests then press it and read back the panel, the mixer levels, the present's collider and
 * snow, and the room manager's pause flag. One parameterized suite presses while something else
 * holds the house, another declines the offer from each room. The last test puts a demo plugin
 * behind the adverts and follows the reward into the coin balance and the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/customization/ArrangementManager.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/plugin/DemoPluginBridge.h"
#include "game/plugin/RewardBreak.h"
#include "game/rooms/Gift.h"
#include "LightTestHouse.h"

using game::Managers;

namespace {

class GiftOffer : public lights_test::House {
protected:
  // The room manager shows the present while a video is ready.
  void startWithPresent() {
    startHouse();
    room().Gift->setActive(true);
    // The frame comes after the activation, so the present has been through an update while active
    // before a test looks at it.
    game.step(1);
  }
  game::Gift& gift() const { return *room().Gift->getComponent<game::Gift>(); }
  bool offerShown() { return shown("Giftpanel"); }
  engine::Vec3 petPosition() const { return room().Character->transform().position(); }
};

}  // namespace

TEST_F(GiftOffer, PressingThePresentOpensTheOfferOverAPausedSilentHouse) {
  startWithPresent();
  // Checked before the press, so that the expectations below measure a change and not the state
  // the house started in.
  ASSERT_FALSE(offerShown());
  ASSERT_TRUE(gift().snow->emitting());

  gift().Press();
  EXPECT_TRUE(offerShown());
  // -80 is the silenced level here; 0 is the level at which the pet is heard.
  EXPECT_FLOAT_EQ(mixer("Zvuk"), -80);
  EXPECT_TRUE(gift().giftsound->isPlaying());
  // With its collider off the present cannot be pressed a second time under the open offer, so
  // each way out of the offer has to switch it on again.
  EXPECT_FALSE(gift().giftcol->enabled());
  EXPECT_FALSE(gift().snow->emitting());
  EXPECT_TRUE(room().OpenPause);
  EXPECT_EQ(petPosition(), room().PausePosition);
}

// One state of the house in which a press must do nothing. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct GiftGuard {
  const char* name;
  std::function<void(game::RoomManager&)> hold;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const GiftGuard& guard, std::ostream* out) { *out << guard.name; }

class GiftGuards : public GiftOffer, public ::testing::WithParamInterface<GiftGuard> {};

TEST_P(GiftGuards, APressChangesNothing) {
  startWithPresent();
  GetParam().hold(room());
  // Taken after the hold, so a move caused by the hold itself would not be blamed on the press.
  const engine::Vec3 before = petPosition();

  gift().Press();
  EXPECT_FALSE(offerShown());
  EXPECT_TRUE(gift().giftcol->enabled());
  EXPECT_TRUE(gift().snow->emitting());
  EXPECT_FALSE(room().OpenPause);
  EXPECT_FLOAT_EQ(mixer("Zvuk"), 0);
  EXPECT_EQ(petPosition(), before);
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheHouseIsHeld, GiftGuards,
    ::testing::Values(
        GiftGuard{"QuitPanel", [](game::RoomManager& room) { room.QuitPanel->setActive(true); }},
        GiftGuard{"MiniGamePanel", [](game::RoomManager& room) { room.MiniGamePanel->setActive(true); }},
        GiftGuard{"LevelUpSplash", [](game::RoomManager&) { Managers::Level()->levelUpCanvas->setActive(true); }},
        GiftGuard{"ArrangementMode", [](game::RoomManager&) { Managers::Arrangement()->isActiveArrangment = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftOffer, DecliningClosesTheOfferAndGivesTheHouseBack) {
  startWithPresent();
  gift().Press();
  // Goes through the button, so its wiring is tested together with the handler; GiftDeclinedIn
  // calls NoPress directly.
  game.click("GiftNo");
  EXPECT_FALSE(offerShown());
  EXPECT_FALSE(room().OpenPause);
  EXPECT_TRUE(room().Character->activeSelf());
  EXPECT_FLOAT_EQ(mixer("TukVolume"), 0);
  EXPECT_FLOAT_EQ(mixer("Zvuk"), 0) << "the pet is heard again";
  EXPECT_TRUE(gift().giftcol->enabled());
  EXPECT_FALSE(gift().snow->emitting()) << "the snow stays off after an answer";
}

// The quit panel, opened by Back over the offer, closes the offer whole: after Stay the
// present can be pressed again and the pet is heard.
TEST_F(GiftOffer, TheQuitPanelOverTheOfferGivesBackThePresentAndThePetsSounds) {
  startWithPresent();
  gift().Press();
  room().EDQuit(1);
  EXPECT_FALSE(offerShown());
  room().NoQuit();
  EXPECT_TRUE(gift().giftcol->enabled());
  EXPECT_FLOAT_EQ(mixer("Zvuk"), 0);
  EXPECT_FLOAT_EQ(mixer("TukVolume"), 0);
  EXPECT_FALSE(room().OpenPause);
}

// The parameter is the name of a room manager method, run through call() to choose the room in
// which the present is pressed.
class GiftDeclinedIn : public GiftOffer, public ::testing::WithParamInterface<const char*> {};

TEST_P(GiftDeclinedIn, ReturnsToTheLivingRoom) {
  startWithPresent();
  room().call(GetParam());
  game.step(1);
  gift().Press();
  gift().NoPress();
  game.step(1);
  EXPECT_TRUE(room().livingRoom->activeInHierarchy());
  for (engine::GameObject* other : {room().Kitchen, room().WC, room().BedRoom, room().Gym, room().Supermarket})
    EXPECT_FALSE(other->activeInHierarchy()) << other->name();
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, GiftDeclinedIn,
                         ::testing::Values("goToLivingRoom", "goToKitchen", "goToWC", "goToBedRoom", "goToGym",
                                           "goToSupermarket"));

// The desktop's plugin stands a short reward break in for the video, then pays the gift.
TEST_F(GiftOffer, AcceptingPaysFiftyCoinsAfterTheDemoRewardBreak) {
  constexpr float kBreak = 2;
  game::DemoPluginBridge demo(game.world(), {.breakSeconds = kBreak});
  // Stored before the house starts, because the coin manager takes its balance from the store: 120
  // now, 120 + 50 = 170 after the reward.
  game.prefs().setInt("coins", 120);
  startWithPresent();
  game::Ads::setBridge(&demo);
  game.world().createObject(game::Ads::kObjectName).addComponent<game::Ads>();
  game.step(2);
  ASSERT_TRUE(game::Ads::IHaveWW);

  gift().Press();
  game.click("GiftWatch");
  EXPECT_FALSE(offerShown());
  EXPECT_FALSE(room().OpenPause);
  EXPECT_TRUE(gift().giftcol->enabled());
  EXPECT_FALSE(game::Ads::IHaveWW) << "the video is spent";
  EXPECT_FALSE(room().Gift->activeSelf()) << "the present waits for the next video";
  EXPECT_FLOAT_EQ(mixer("Zvuk"), 0) << "the pet is heard again";
  ASSERT_NE(game.world().find(game::RewardBreak::kObjectName), nullptr);
  // Accepting alone pays nothing; the balance moves only once the break is over.
  EXPECT_EQ(Managers::Coin()->value, 120);

  // Half a second longer than the break, so that both its end and the payment fall inside this
  // run.
  game.run(kBreak + 0.5f);
  EXPECT_EQ(game.world().find(game::RewardBreak::kObjectName), nullptr);
  EXPECT_EQ(Managers::Coin()->value, 170);
  EXPECT_EQ(game.prefs().getInt("coins", 0), 170);
}
