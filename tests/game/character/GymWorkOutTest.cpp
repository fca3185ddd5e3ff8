// The gym's workouts in the real house: who may train, what a workout costs and pays, the hint
// for a tired or hungry pet, and what the room looks like during and after.

#include "../RoomTestHouse.h"
#include "engine/ui/Text.h"
#include "game/character/GymWorkOut.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"

namespace rooms_test {
namespace {

using game::GymWorkOut;

class Gym : public RoomHouse {
protected:
  // Sets the meters after the house has started, then takes the experience baseline last, so
  // xpPaid leaves out whatever was earned before.
  void inTheGym(float sleep, float eat) {
    startHouse({.room = int(game::Rooms::GymRoom)});
    game.sleep().value = sleep;
    game.eat().value = eat;
    // A full play meter rises no further, so every point of experience here is the workout's.
    game.play().value = 100;
    xpBefore = levels().xp();
  }
  GymWorkOut& gym() const { return *room().Gym->getComponent<GymWorkOut>(); }
  game::LevelManager& levels() const { return *game::Managers::Level(); }
  float xpPaid() const { return levels().xp() - xpBefore; }
  bool iconsShown() const { return shown(room().TrakaIcon) && shown(room().TegoviIcon); }

  float xpBefore = 0;
};

TEST_F(Gym, ARestedFedPetRunsFiveSecondsForSeventeenExperienceAndThirtySleep) {
  // Both meters sit just above the limit of 30. The workout takes 30 sleep, so 31 becomes 1.
  inTheGym(31, 31);
  ASSERT_TRUE(iconsShown());
  game.click("TrakaIcon");
  EXPECT_FLOAT_EQ(game.sleep().value, 1);
  ASSERT_TRUE(game.sleep().percentageText);
  EXPECT_EQ(game.sleep().percentageText->text(), "1 %") << "the caption shows the cost at once";
  EXPECT_FLOAT_EQ(xpPaid(), 10);
  EXPECT_FALSE(iconsShown()) << "no second workout meanwhile";
  EXPECT_EQ(petState(), "Trcanje");
  EXPECT_TRUE(shown(game.world().findAny("EfekatVatra"))) << "flames round the runner";
  EXPECT_EQ(petPosition(), gym().GymRun);

  // Passes the five-second mark by 0.1. The 10 paid at the start are joined by 7 at the end,
  // giving 17.
  game.run(5.1f, 0.05f);
  EXPECT_FLOAT_EQ(xpPaid(), 17);
  EXPECT_EQ(game.animator().currentStateName(), "1_Idle");
  EXPECT_TRUE(iconsShown());
  EXPECT_EQ(petPosition(), room().GymRPosition);
}

TEST_F(Gym, TheWeightsTakeNineSecondsForThirteenExperienceWithTheWeightsInThePaws) {
  inTheGym(80, 80);
  game.click("TegoviIcon");
  EXPECT_TRUE(shown(room().Tegovi1) && shown(room().Tegovi2));
  EXPECT_EQ(petState(), "Tegovi");
  // Nine seconds plus a small margin; the end has to put the weights away, return the pet to idle
  // and bring the icons back.
  game.run(9.1f, 0.05f);
  EXPECT_FLOAT_EQ(xpPaid(), 13);
  EXPECT_FALSE(shown(room().Tegovi1));
  EXPECT_FALSE(shown(room().Tegovi2));
  EXPECT_EQ(game.animator().currentStateName(), "1_Idle");
  EXPECT_TRUE(iconsShown());
}

TEST_F(Gym, ExactlyThirtyDoesNothingAndBelowItTheHintShowsForTwoSeconds) {
  // Thirty is the gap between two strict limits: training needs more than 30 and the hint needs
  // less, so neither happens here.
  inTheGym(30, 80);
  game.click("TrakaIcon");
  EXPECT_FALSE(shown(gym().MaxPotion));
  EXPECT_EQ(xpPaid(), 0);
  EXPECT_FLOAT_EQ(game.sleep().value, 30);

  game.sleep().value = 29;
  // Food is still 80, so low sleep alone is enough to bring up the hint.
  game.click("TegoviIcon");
  EXPECT_TRUE(shown(gym().MaxPotion));
  EXPECT_EQ(xpPaid(), 0);
  game.run(2.1f, 0.05f);
  EXPECT_FALSE(shown(gym().MaxPotion));
  EXPECT_TRUE(iconsShown());
}

TEST_F(Gym, AWorkoutEndingAfterThePlayerLeftTheGymLeavesTheIconsHidden) {
  inTheGym(80, 80);
  game.click("TrakaIcon");
  // The workout's end still comes after the player has left; it has to respect the current room
  // before showing the icons.
  room().goToLivingRoom();
  game.run(5.1f, 0.05f);
  EXPECT_FALSE(shown(room().TrakaIcon));
  EXPECT_FALSE(shown(room().TegoviIcon));
}

}  // namespace
}  // namespace rooms_test
