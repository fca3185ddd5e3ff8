// The sleep speed-up offer through the reward break, in the real house.
#include <gtest/gtest.h>

#include "game/customization/ArrangementManager.h"
#include "game/needs/SleepManager.h"
#include "../RoomTestHouse.h"

namespace {

using game::Managers;

// Takes a pet saved asleep through the offer, down both answers. Accepting sends a request to the
// plugin, and the test itself posts the reward back through the world, so no video has to play.
// Declining must restore the switch, the offer and the voice. In both tests the ready flag is set
// before focus returns, and the offer is looked for only after that.
class SpeedUp : public rooms_test::RoomHouse {
protected:
  game::ArrangementManager& arrangement() const { return *Managers::Arrangement(); }
};

TEST_F(SpeedUp, AWatchedBreakFillsSleepThanksThePlayerAndTheLampStillWakesThePet) {
  startHouse({3, 40, 60, false});
  // The reward callback is addressed to an object by name, so that object is created here. The
  // declining test posts no reward and does without it.
  game.world().createObject(game::Ads::kObjectName).addComponent<game::Ads>();
  game::Ads::IHaveWW = true;
  game.regainFocus();
  ASSERT_TRUE(shown(arrangement().Speedup)) << "offered while the pet sleeps and a break is ready";

  game.click("Speedup");
  game.step(1);
  EXPECT_TRUE(shown(arrangement().Speeduppanel));
  EXPECT_FALSE(shown(arrangement().Speedup));
  EXPECT_FLOAT_EQ(voiceDb(), -80);
  game.click("Yes");
  game.step(1);
  ASSERT_EQ(asked("DisplayVideo"), 1u);
  // The same word travels out with the request and back with the reward below.
  EXPECT_EQ(game.plugin().calls().back().args, std::vector<std::string>{"Sleep"});
  EXPECT_FALSE(shown(arrangement().Speeduppanel));

  game.world().postCallback(game::Ads::kObjectName, "VideoEndedGood", "Sleep");
  game.step(1);
  EXPECT_FLOAT_EQ(game.sleep().value, 100);
  EXPECT_FALSE(game.player().isAwake) << "the break rests the pet; it wakes when the player says";
  // These two runs bracket the 2.5 s delay: 2.4 s stops short of it and 0.2 s more passes it.
  game.run(2.4f, 0.1f);
  EXPECT_FALSE(shown(arrangement().ThanksForWatching));
  game.run(0.2f, 0.1f);
  ASSERT_TRUE(shown(arrangement().ThanksForWatching)) << "2.5 s after the reward";

  game.click("Collect");
  game.step(1);
  EXPECT_FALSE(shown(arrangement().ThanksForWatching));
  EXPECT_TRUE(shown(arrangement().Beloafter));
  EXPECT_FLOAT_EQ(voiceDb(), 0);
  game.run(0.3f, 0.1f);
  EXPECT_FALSE(shown(arrangement().Beloafter));

  ASSERT_TRUE(shown(arrangement().prekidac)) << "a full meter still lets the lamp wake a sleeping pet";
  game.click("Prekidac");
  game.step(2);
  EXPECT_TRUE(game.player().isAwake);
}

TEST_F(SpeedUp, DecliningPutsTheSwitchBackAndOffersTheBreakAgain) {
  startHouse({3, 40, 60, false});
  game::Ads::IHaveWW = true;
  game.regainFocus();
  game.click("Speedup");
  game.step(1);
  game.click("No");
  game.step(1);
  EXPECT_FALSE(shown(arrangement().Speeduppanel));
  EXPECT_TRUE(shown(arrangement().Speedup));
  EXPECT_TRUE(shown(arrangement().prekidac));
  EXPECT_FLOAT_EQ(voiceDb(), 0);
}

}  // namespace
