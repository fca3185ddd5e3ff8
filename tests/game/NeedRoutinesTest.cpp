/*
 * Steps a loaded house frame by frame and checks how the eat, play, wc and sleep meters rise and
 * fall, and what follows from their values: XP, captions, animator parameters, the light switch.
 * startHouse has to come first, because it fills the prefs that the scene load reads. A rise and a
 * fall can run side by side, and each takes its first point the moment it starts, so expected
 * values are often one away from the plain sum. Several tests then set a meter's value directly,
 * to begin from a known number.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/customization/ArrangementManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/Stroksi.h"
#include "game/needs/WCManager.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"

using game::Managers;
using support::HeadlessGame;

namespace {

// The house with a pet saved just now, so no time away applies. Level 10 asks for far more
// XP than any of these tests gives, so the XP gathered can be read off directly.
class NeedRoutines : public ::testing::Test {
protected:
  // A fall takes its first point during the load, so a meter stored at 50 stands at 49 afterwards.
  // Storing 0 leaves a meter whose fall has ended, and a later rise can then start a new one.
  void startHouse(float eat, float play, float wc, float sleep) {
    engine::Prefs& prefs = game.prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("level", 10);
    prefs.setFloat("xp", 0);
    prefs.setInt("isAwake", 1);
    prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
    prefs.setFloat("eatValue", eat);
    prefs.setFloat("playValue", play);
    prefs.setFloat("wcValue", wc);
    prefs.setFloat("sleepValue", sleep);
    game.load("MainScene");
  }
  float xp() const { return Managers::Level()->xp(); }
  // Frames at the rising speed of the eat and wc meters.
  void steps(int n) { game.step(n, 0.1f); }

  HeadlessGame game;
};

}  // namespace

// Traced: 50 + 1 at once, - 1 for the new fall, + 29 steps = 79, + 1 = 80. That is 31 rising
// points, hence 31 XP, for a net gain of 30.
TEST_F(NeedRoutines, AFoodOfThirtyRisesThirtyOneStepsWithOneXpEachWhileTheFallTakesItsOwnPoint) {
  startHouse(0, 50, 50, 50);  // an empty meter: its fall has already run out
  game::EatManager& eat = game.eat();
  eat.value = 50;
  const float before = xp();

  eat.IncEatValue(30);
  EXPECT_EQ(eat.value, 50.f) << "the first rising point at once, then the new fall's first point";
  EXPECT_TRUE(eat.decValueRoutineIsRunning);
  steps(29);
  EXPECT_EQ(eat.value, 79.f);
  EXPECT_TRUE(eat.incValueRoutineIsRunning);
  steps(1);
  EXPECT_EQ(eat.value, 80.f);
  steps(5);
  EXPECT_EQ(eat.value, 80.f);
  EXPECT_FALSE(eat.incValueRoutineIsRunning);
  // The bound is cleared when the rise ends; otherwise the next food would be added on top of this
  // one.
  EXPECT_EQ(eat.incValue, 0.f);
  EXPECT_EQ(xp() - before, 31.f);
}

// The second food makes the bound 30 + 20 = 50 but counts its steps from the start, so the ten
// already taken are not deducted: 19 + 51 = 70, and 10 + 51 = 61 XP.
TEST_F(NeedRoutines, ASecondFoodDuringARiseExtendsItsBoundAndStartsItAgain) {
  startHouse(0, 50, 50, 50);
  game::EatManager& eat = game.eat();
  eat.value = 10;
  const float before = xp();
  eat.IncEatValue(30);
  steps(9);  // ten steps so far
  EXPECT_EQ(eat.value, 19.f);

  eat.IncEatValue(20);
  EXPECT_EQ(eat.incValue, 50.f);
  EXPECT_EQ(eat.value, 20.f);
  steps(60);
  EXPECT_EQ(eat.value, 70.f) << "51 steps of the new rise";
  EXPECT_EQ(xp() - before, 61.f);
}

// The bound is judged as it stands before the food is added: at 100 it still accepts 5 and becomes
// 105, at 105 it accepts nothing more.
TEST_F(NeedRoutines, AFoodPastABoundOfAHundredLeavesTheRunningRiseAsItIs) {
  startHouse(0, 50, 50, 50);
  game::EatManager& eat = game.eat();
  eat.IncEatValue(100);
  EXPECT_EQ(eat.value, 0.f) << "one rising point, then the fall's first";
  eat.IncEatValue(5);
  EXPECT_EQ(eat.incValue, 105.f);
  EXPECT_EQ(eat.value, 1.f);
  eat.IncEatValue(5);
  EXPECT_EQ(eat.incValue, 105.f);
  EXPECT_EQ(eat.value, 1.f) << "no restart, so no step at once";
}

TEST_F(NeedRoutines, TheLongToiletVisitEndsWithTheFlushAndThePetBackOnItsFeet) {
  startHouse(50, 50, 0, 50);
  engine::Animator& anim = game.animator();
  game::RoomManager& room = *Managers::Room();
  game::WCManager& wc = game.wc();
  wc.value = 30;
  wc.numberTwo = true;
  room.Wcznak->setActive(true);

  wc.IncWCValue(60);
  // One point at once and 59 steps make 60 of the 61, so the visit is still going on; the next two
  // frames bring the last point and the end.
  steps(59);
  EXPECT_TRUE(wc.numberTwo);
  steps(2);
  EXPECT_EQ(wc.value, 30.f + 61 - 1);
  EXPECT_FALSE(wc.numberTwo);
  EXPECT_FALSE(room.Wcznak->activeSelf());
  EXPECT_EQ(room.Character->transform().position(), room.CharacterWCPostion);
  // "Get out wc" starts, then the WC room's own idle choice in the same frame: the last wins.
  EXPECT_EQ(anim.currentStateName(), "1_Idle");
}

TEST_F(NeedRoutines, InTheGymEveryPlayPointCountsFivePercentMoreAndTheRiseStopsAtAHundred) {
  startHouse(50, 50, 50, 50);
  game.run(0.2f);  // past the reopening of the stored room
  Managers::Room()->goToGym();
  game::PlayManager& play = game.play();
  play.value = 90;
  const float before = xp();

  play.IncPlayValue();
  // This is (90 + 1) * 1.05, so the factor applies to the whole value and not just to the new
  // point. The next step would give (95.55 + 1) * 1.05 = 101.38 and is cut to 100: two steps, two
  // XP.
  EXPECT_FLOAT_EQ(play.value, 95.55f);
  game.run(0.25f, 0.05f);
  EXPECT_FLOAT_EQ(play.value, 100.f);
  game.run(1.f, 0.05f);
  EXPECT_FLOAT_EQ(play.value, 100.f);
  EXPECT_FALSE(play.incValueRoutineIsRunning);
  EXPECT_EQ(xp() - before, 2.f);
  EXPECT_EQ(game.textOf("PlayPercentageText"), "100 %");
}

TEST(NeedCaptions, ShowTheClampedValueRoundedHalfAwayFromZero) {
  // 56.5 and 0.5 tell the two roundings apart, as half-to-even would give 56 and 0; 57.5 becomes
  // 58 either way.
  const std::pair<float, const char*> cases[] = {{-0.6f, "0 %"}, {100.4f, "100 %"}, {57.5f, "58 %"},
                                                 {56.5f, "57 %"}, {49.4f, "49 %"},  {0.5f, "1 %"}};
  for (auto [value, caption] : cases) EXPECT_EQ(game::NeedMeter::percentageCaption(value), caption) << value;
}

TEST_F(NeedRoutines, AFallFromAFractionEndsAtZeroNotBelow) {
  // The first falling point, taken during the load, would bring 0.4 to -0.6; the meter stops at 0
  // instead.
  startHouse(50, 50, 50, 0.4f);
  game::SleepManager& sleep = game.sleep();
  EXPECT_FLOAT_EQ(sleep.value, 0.f);
  EXPECT_EQ(game.textOf("SleepPercentageText"), "0 %");
}

TEST_F(NeedRoutines, TheLightSwitchIsOfferedOnlyBelowEightyAndWithoutAnAdvertPanel) {
  startHouse(50, 50, 50, 50);
  game::ArrangementManager& arrangement = *Managers::Arrangement();
  game::SleepManager& sleep = game.sleep();
  struct Case {
    float value;
    bool speedUpShown, thanksShown, offered;
    bool asleep = false;  // a sleeping pet keeps the switch that wakes it
  };
  // Eighty itself is already too high, and either advert panel hides the switch. The last three
  // cases show that sleep overrides both the value and the panel.
  for (const Case& c : {Case{80, false, false, false}, Case{79.9f, false, false, true}, Case{100.4f, false, false, false},
                        Case{50, true, false, false}, Case{50, false, true, false}, Case{20, false, false, true},
                        Case{80, false, false, true, true}, Case{100.4f, false, false, true, true},
                        Case{90, true, false, false, true}}) {
    game.player().isAwake = !c.asleep;
    sleep.value = c.value;
    arrangement.Speeduppanel->setActive(c.speedUpShown);
    arrangement.ThanksForWatching->setActive(c.thanksShown);
    game.step(1);
    EXPECT_EQ(arrangement.prekidac->activeSelf(), c.offered) << c.value;
    EXPECT_EQ(sleep.lampa->enabled(), c.offered) << c.value;
  }
}

TEST_F(NeedRoutines, SpavajFollowsSleepOutsideTheBedroomAndTheWcAndHoldsAtTwenty) {
  startHouse(50, 50, 50, 50);
  engine::Animator& anim = game.animator();
  game::RoomManager& room = *Managers::Room();
  struct Case {
    engine::GameObject* shownRoom;
    bool splash;
    float value, before, after;
  };
  // Below 20 Spavaj turns on, above 20 it turns off, and at exactly 20 it keeps what it had. In
  // the bedroom it can turn off but not on; in the WC or under the level-up splash a low value
  // does not turn it on either.
  const Case cases[] = {{room.livingRoom, false, 19, 0, 1}, {room.livingRoom, false, 20, 0, 0},
                        {room.livingRoom, false, 20, 1, 1}, {room.livingRoom, false, 21, 1, 0},
                        {room.BedRoom, false, 19, 0, 0},    {room.BedRoom, false, 19, 1, 1},
                        {room.BedRoom, false, 25, 1, 0},    {room.WC, false, 10, 0, 0},
                        {room.livingRoom, true, 10, 0, 0}};
  for (const Case& c : cases) {
    for (engine::GameObject* group : {room.livingRoom, room.BedRoom, room.WC}) group->setActive(group == c.shownRoom);
    Managers::Level()->levelUpCanvas->setActive(c.splash);
    game.sleep().value = c.value;
    // The cases share one animator, so the starting value is set anew each time.
    anim.SetFloat("Spavaj", c.before);
    game.step(1);
    EXPECT_EQ(anim.GetFloat("Spavaj"), c.after) << c.shownRoom->name() << " " << c.value << " splash " << c.splash;
  }
}

TEST_F(NeedRoutines, AnEndedFallStartsAgainOnlyAfterARiseAndPlaysTheSleepyIdleAtTenOrBelow) {
  startHouse(50, 50, 50, 0);
  engine::Animator& anim = game.animator();
  game::SleepManager& sleep = game.sleep();
  sleep.value = 9.5f;
  sleep.DecSleepValue();
  EXPECT_EQ(sleep.value, 9.5f) << "the handle of the ended fall is still set";

  // The rise adds its first point, 9.5 to 10.5, and lets a fall start again. Unlike IncEatValue it
  // does not start that fall itself.
  sleep.IncSleepValue();
  EXPECT_EQ(sleep.value, 10.5f);
  sleep.DecSleepValue();
  EXPECT_EQ(sleep.value, 9.5f);
  game.step(1);
  EXPECT_EQ(anim.currentStateName(), "Iddle Sleep");
}

TEST_F(NeedRoutines, EachMeterShowsItsNeedOnTheCharacterAtItsThreshold) {
  startHouse(50, 50, 50, 50);
  engine::Animator& anim = game.animator();
  struct Case {
    game::NeedMeter* meter;
    const char* parameter;
    float threshold;
  };
  // The threshold itself counts as a need, and a tenth above it does not; there is no holding band
  // as with Spavaj.
  for (const Case& c : {Case{&game.eat(), "Food", 20}, Case{&game.play(), "Play", 15}, Case{&game.wc(), "Wc", 20}}) {
    c.meter->value = c.threshold;
    game.step(1);
    EXPECT_EQ(anim.GetFloat(c.parameter), 1.f) << c.parameter;
    c.meter->value = c.threshold + 0.1f;
    game.step(1);
    EXPECT_EQ(anim.GetFloat(c.parameter), 0.f) << c.parameter;
  }
}

TEST_F(NeedRoutines, StroksiEndsEveryFrameAtAHundred) {
  game.prefs().setInt("StrokaLevel1", 37);
  startHouse(50, 50, 50, 50);
  // Looks right after the load, then just short of a minute and just past it.
  for (float seconds : {0.f, 59.9f, 0.2f}) {
    game.run(seconds, 0.5f);
    EXPECT_EQ(game::Stroksi::StrokaLevel, 100);
    EXPECT_EQ(game.prefs().getInt("StrokaLevel1"), 100);
  }
}
