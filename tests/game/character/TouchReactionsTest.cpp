// Touching the pet in the real house: each area answers in the frame of the touch, the head's
// row of pats, the belly's pokes and cuddles, the feet, tail and eyes, and the curtain.

#include "TouchHouse.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/character/CharacterSoundPlayer.h"
#include "game/character/HeadTouch.h"
#include "game/rooms/Settingspan.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"

namespace rooms_test {
namespace {

// Adds to the finger helpers a short way to the pet's sound player, looked up afresh at each call
// so that it stays right when a test starts the house more than once.
class Touch : public TouchHouse {
protected:
  engine::GameObject& foot(const char* name) { return object(name); }
  game::CharacterSoundPlayer& sounds() const { return *room().Character->getComponent<game::CharacterSoundPlayer>(); }
};

// The 0.5 s pauses keep the row alive, while 0.9 s breaks it. The pat after the fall is a first
// pat again, and so is the one 0.9 s later, where a continued row would have given "Head Touch2".
TEST_F(Touch, ThreePatsInARowEndInAFallAndAPatAfterTheLimitStartsAgain) {
  startHouse();
  EXPECT_EQ(tapHead(), "HeadTouch") << "in the frame of the touch";
  wait(0.5f);
  EXPECT_EQ(tapHead(), "Head Touch2");
  wait(0.5f);
  EXPECT_EQ(tapHead(), "Fall");
  wait(3);
  EXPECT_EQ(tapHead(), "HeadTouch");
  wait(0.9f);
  EXPECT_EQ(tapHead(), "HeadTouch") << "0.9 s after the last release the row starts again";
}

// The first pat is held for 1.2 s, longer than the pause that breaks a row in the test above. What
// counts is the time from a release to the next press, here about 0.3 s, so the second and third
// pats still follow on.
TEST_F(Touch, ASlowFirstPatStillCountsBecauseTheGapIsMeasuredAtThePress) {
  startHouse();
  wait(2);  // long after any release
  press(*room().headCollider, 0.38f);
  wait(1.2f);  // held past the limit
  release();
  wait(0.3f);
  EXPECT_EQ(tapHead(), "Head Touch2");
  wait(0.3f);
  EXPECT_EQ(tapHead(), "Fall");
}

// The fourth pat comes just 0.3 s after the third, too soon for the row to have run out by time.
// Its "HeadTouch" therefore shows that the third pat closed the row by count, even though no fall
// was played.
TEST_F(Touch, TheThirdPatInTheKitchenDoesNotFellThePetButStillEndsTheRow) {
  startHouse({.room = int(game::Rooms::Kitchen)});
  tapHead();
  wait(0.3f);
  EXPECT_EQ(tapHead(), "Head Touch2");
  wait(0.3f);
  EXPECT_EQ(tapHead(), "Head Touch2") << "no fall in the kitchen";
  wait(0.3f);
  EXPECT_EQ(tapHead(), "HeadTouch");
}

TEST_F(Touch, TheSleepingPetInTheBedroomMumblesAtEveryPatAndTheAwakeOneIsPatted) {
  startHouse({.room = int(game::Rooms::BedRoom), .awake = false});
  // The same rhythm on an awake pet would run through "HeadTouch", "Head Touch2" and "Fall";
  // asleep, the answer must not change from pat to pat.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tapHead(), "HeadTouchsleep") << i;
    wait(0.3f);
  }
  EXPECT_EQ(tap(object("d")), "HeadTouchsleep") << "its eyes are shut: a touch there is a pat";
}

TEST_F(Touch, AHandTouchGigglesAndSlumpsOnlyAPetWithEveryNeedEmpty) {
  startHouse();
  EXPECT_EQ(tap(*room().handColliderLeft), "Head Touch2");
  EXPECT_EQ(game.animator().GetFloat("udariuglavu"), 0.f);
  // The list's type is spelled out because the four pointers have different manager types, from
  // which no common element type could be deduced.
  for (game::NeedMeter* meter : std::initializer_list<game::NeedMeter*>{&game.play(), &game.eat(), &wc(), &game.sleep()})
    meter->value = 0;
  wait(1.5f);
  tap(*room().handColliderRight);
  EXPECT_EQ(game.animator().GetFloat("udariuglavu"), 1.5f);
  wait(1.4f);
  EXPECT_EQ(game.animator().currentStateName(), "Empty Iddle");
}

// The two waits bracket the delay: nothing after 1.9 s, scratches after 2.1 s. The object is
// fetched beforehand, while it is still hidden.
TEST_F(Touch, AHandTouchInTheLivingRoomLeavesScratchesThatATapWipes) {
  startHouse();
  tap(*room().handColliderLeft);
  engine::GameObject& scratches = object("Grebe");
  wait(1.9f);
  EXPECT_FALSE(shown(&scratches));
  wait(0.2f);
  EXPECT_TRUE(shown(&scratches));
  game.click("Grebe");
  EXPECT_FALSE(shown(&scratches));
}

TEST_F(Touch, AHandTouchWhileListeningReactsAndLiftsTheLockItsEndWouldHaveLifted) {
  startHouse();
  room().Listen();
  wait(0.3f);
  // Without this, the later check that speaktalk is false could pass on a lock that had never been
  // set.
  ASSERT_TRUE(room().speaktalk);
  EXPECT_EQ(tap(*room().handColliderLeft), "Head Touch2");
  game.step(1);
  EXPECT_FALSE(room().speaktalk);
  EXPECT_TRUE(room().EatButton->interactable());
}

// Each poke lasts about 0.25 s, short of the 0.4 s limit, but together they reach 0.5 s. The
// second therefore turns into a cuddle while the finger is still down, and the release is what
// leads from "Cuddle Iddle" to "Cuddle End".
TEST_F(Touch, ShortBellyPokesAddUpUntilTheNextHoldCuddles) {
  startHouse();
  engine::GameObject& belly = *room().playCollider;
  press(belly);
  wait(0.25f);
  release();
  EXPECT_EQ(game.animator().currentStateName(), "Stomach Touch");
  press(belly);
  wait(0.25f);
  EXPECT_EQ(game.animator().currentStateName(), "Cuddle") << "the sum passed 0.4 s during this poke";
  wait(1.5f);
  EXPECT_EQ(game.animator().currentStateName(), "Cuddle Iddle");
  release();
  EXPECT_EQ(game.animator().currentStateName(), "Cuddle End");
}

TEST_F(Touch, StrokingRaisesPlayEvenWhenThePetCannotAnswer) {
  for (const char* why : {"listening", "asleep", "on the toilet"}) {
    SCOPED_TRACE(why);
    // A new house for each reason, so no busy flag carries over; a need of 40 leaves the meter
    // room to rise.
    startHouse({.need = 40});
    // As a string_view the comparisons below go by content; on the bare const char* they would
    // compare addresses.
    const std::string_view busy = why;
    if (busy == "listening") room().speaktalk = true;
    if (busy == "asleep") game.player().isAwake = false;
    if (busy == "on the toilet") wc().numberTwo = true;
    const float before = game.play().value;
    // Taken after the busy flag is set and before the press, so any difference at the end comes
    // from the stroke.
    const std::string state = game.animator().currentStateName();
    press(*room().playCollider);
    wait(1);
    release();
    EXPECT_GT(game.play().value, before);
    EXPECT_EQ(game.animator().currentStateName(), state) << "no animation";
  }
}

// The waits end in the middle of a clip pass, where a frame more or less cannot change the answer.
// For the foot, 1.5 passes is still the second kick and 2.5 is past it. For the tail, at 1.1 s a
// pass, 2.5 passes is still the third whip and 3.5 is back in the idle.
TEST_F(Touch, EachFootTicklesThenKicksTwiceAndTheTailWhipsThreeTimes) {
  startHouse();
  EXPECT_EQ(tap(object("FootLeft")), "Left Leg");
  EXPECT_EQ(tap(object("FootLeft")), "Left Leg2");
  const float kick = 1.0f;  // one pass of the kick
  wait(kick * 1.5f);
  EXPECT_EQ(game.animator().currentStateName(), "Left Leg2") << "kicks again";
  wait(kick);
  EXPECT_EQ(game.animator().currentStateName(), "1_Idle") << "sent back after two kicks";
  EXPECT_EQ(tap(*room().footCollider), "Right Leg");
  EXPECT_EQ(tap(*room().footCollider), "Right Leg2");

  // Gives the right foot's kicks time to finish before the tail is touched.
  wait(3);
  EXPECT_EQ(tap(*room().RepCollider), "Rep");
  wait(1.1f * 2.5f);
  EXPECT_EQ(game.animator().currentStateName(), "Rep");
  wait(1.1f);
  EXPECT_EQ(game.animator().currentStateName(), "1_Idle");
}

// tap returns the state after the release, so an ignored touch shows up as the idle the pet was
// already in.
TEST_F(Touch, FeetAndTailIgnoreThePetOutsideTheLivingRoomAndTheWc) {
  for (game::Rooms where : {game::Rooms::Kitchen, game::Rooms::GymRoom}) {
    startHouse({.room = int(where)});
    EXPECT_EQ(tap(*room().RepCollider), "1_Idle") << int(where);
    EXPECT_EQ(tap(*room().footCollider), "1_Idle") << int(where);
  }
}

// The state is checked for both eyes, the sound for the first.
TEST_F(Touch, EachEyeSqueezesShutAndSaysOw) {
  startHouse();
  EXPECT_EQ(tap(object("d")), "desno oko");
  EXPECT_EQ(sounds()._audioSrc->clip(), sounds().Anim34);
  wait(1);
  EXPECT_EQ(tap(object("l")), "levo oko");
}

TEST_F(Touch, TheCurtainSlidesBetweenItsLimitsAndSpringsOpenExceptOnTheToilet) {
  startHouse({.room = int(game::Rooms::WC)});
  engine::GameObject& curtain = *room().Zavesa;
  const float open = room().ZavesaOtvorena->position().x, closed = room().ZavesaZatvorena->position().x;
  // Measured once, before the drag: the curtain moves with the finger, so a point computed later
  // would shift the base that the drags are counted from.
  const engine::Vec2 at = screenOf(curtain);
  game.harness().press(at);
  game.step(1);
  // 4000 pixels either way is far beyond the curtain's travel, so the position must stop exactly
  // at a limit; the closed end lies to the left.
  for (auto [dx, expected] : {std::pair{-4000.f, closed}, std::pair{4000.f, open}}) {
    game.harness().dragTo({at.x + dx, at.y});
    game.step(1);
    EXPECT_FLOAT_EQ(curtain.transform().position().x, expected) << dx;
  }
  game.harness().dragTo({at.x - 60, at.y});
  game.step(1);
  EXPECT_LT(curtain.transform().position().x, open);
  release();
  EXPECT_FLOAT_EQ(curtain.transform().position().x, open) << "let go, it springs open";

  // The second half needs a visit in progress. The assert on numberTwo makes sure goToWC really
  // started one, and the shut position is read after that, so the tap is compared with the drawn
  // curtain.
  wc().value = 25;
  room().goToWC();
  ASSERT_TRUE(wc().numberTwo);
  const engine::Vec3 shut = curtain.transform().position();
  tap(curtain);
  EXPECT_EQ(curtain.transform().position(), shut) << "the visit keeps it drawn";
}

TEST_F(Touch, TheSettingsButtonOpensOutWhileThePopUpIsOpenAndFoldsAwayWithTheConsoleBack) {
  startHouse();
  engine::Animator& halo = *object("SettingsHalo").getComponent<engine::Animator>();
  room().KonzolaGasi();
  game.click("SettingsButton");
  game.step(1);
  EXPECT_EQ(halo.currentStateName(), "Anim click");
  EXPECT_EQ(petState(), "Settings");
  game.click("QuitSettings");
  game.step(1);
  EXPECT_EQ(halo.currentStateName(), "pocetno");
  EXPECT_EQ(petState(), "1_Idle") << "not held in the panel pose once the pop-up is gone";
  EXPECT_TRUE(room().konzola->enabled());

  game.click("SettingsButton");
  game.step(1);
  // The second round leaves by the back key instead of QuitSettings, because the halo has to fold
  // whichever way the pop-up closes.
  game.harness().backKey();
  game.step(2);
  EXPECT_FALSE(shown(room().settingsPanel->SetPopUp));
  EXPECT_EQ(halo.currentStateName(), "pocetno") << "closed by the back key, it folds too";
}

TEST_F(Touch, WakingUpSaysHello) {
  startHouse();
  // The state is entered directly, with no sleep before it. One frame is enough for its sound to
  // be on the source, and the volume is checked too, since a clip at zero volume would not be
  // heard.
  game.animator().Play("Sleep Wake");
  game.step(1);
  EXPECT_EQ(sounds()._audioSrc->clip(), sounds().Anim_1);
  EXPECT_GT(sounds()._audioSrc->volume(), 0.f);
}

}  // namespace
}  // namespace rooms_test
