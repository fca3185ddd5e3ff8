// The head and eye trackers: their formulas at the edges of their boxes, when each acts, and
// the hold they let go of when the finger lifts.

#include <cmath>

#include "TouchHouse.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "game/character/HeadTurner.h"
#include "game/character/LookAtFinger.h"
#include "game/character/PupilMover.h"
#include "game/character/RotateLeft.h"
#include "game/character/RotateNeck.h"
#include "game/character/RotateRIgh.h"
#include "game/character/RotateRight.h"
#include "game/character/Rotatehead.h"
#include "game/character/rotatehead.h"
#include "game/needs/EatManager.h"

namespace rooms_test {
namespace {

using engine::Vec2;
using game::PupilMover;

// One input point and the texture offset it must give; hungry chooses which of the two formulas is
// asked.
struct BoxCase {
  const char* where;
  Vec2 p;
  bool hungry;
  Vec2 expected;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.where << (c.hungry ? " hungry" : " full"); }

// No house is needed here: both formulas are static functions of the point alone.
class PupilBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PupilBox, StopsAtItsEdges) {
  const BoxCase& c = GetParam();
  const Vec2 got = c.hungry ? PupilMover::hungryOffset(c.p) : PupilMover::fullOffset(c.p);
  EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Trackers, PupilBox,
                         ::testing::Values(BoxCase{"far right", {400, 0}, true, {0.03f, -0.0065f}},
                                           BoxCase{"far left", {-400, 0}, true, {-0.13f + 0.09218267f, -0.0065f}},
                                           BoxCase{"far up", {0, 400}, true, {0.03f, -0.05111f}},
                                           BoxCase{"far down", {0, -400}, true, {0.03f, 0.07f}},
                                           BoxCase{"straight ahead", PupilMover::kStraightAhead, true, {0, 0}},
                                           BoxCase{"far right", {400, 0}, false, {0.06f, -0.0065f}},
                                           BoxCase{"far left", {-400, 0}, false, {-0.14f + 0.09218267f, -0.0065f}},
                                           BoxCase{"far up", {0, 400}, false, {0.06f, -0.12111f}},
                                           BoxCase{"far down", {0, -400}, false, {0.06f, 0.1f}}));

// For the finger at (2, 3) the hungry target keeps x and lowers y to 1, while the full one mirrors
// x to -2 and takes y to -1.5.
TEST(HeadTurnerTarget, AHungryPetLooksAtTheFingerDampedAndAFullOneTurnsAway) {
  const engine::Vec3 hungry = game::HeadTurner::target({2, 3, 0}, true);
  EXPECT_FLOAT_EQ(hungry.x, 2);
  EXPECT_FLOAT_EQ(hungry.y, 1) << "three units up raise the target by one";
  const engine::Vec3 full = game::HeadTurner::target({2, 3, 0}, false);
  EXPECT_FLOAT_EQ(full.x, -2);
  EXPECT_FLOAT_EQ(full.y, -1.5f) << "the head drops as the finger rises";
}

class Trackers : public TouchHouse {
protected:
  // The meter is set before the feeding state is played, and the step then lets the trackers see
  // both. The tests use 50 for a hungry pet and 95 for a full one.
  void feedingIn(game::Rooms where, float hunger) {
    startHouse({.room = int(where)});
    game.eat().value = hunger;
    game.animator().Play("Eat First");
    game.step(1);
  }
  // Reads the material by name from the shared resources, the one the trackers write to, so it
  // shows the result of whichever tracker acted last.
  engine::Vec2 pupilOffset(const char* material) { return engine::Resources::material(material)->mainTextureOffset; }
  // Degrees, counter-clockwise as the player sees it, -180 to 180.
  float headTilt() {
    // Euler angles come back as 0 to 360; a lean of 10 degrees clockwise reads as 350 and becomes
    // -10 here.
    const float z = petHead().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  engine::Transform& petHead() { return *room().Character->transform().find("body/head"); }
  // dx and dy are world units from the head. Keeping the head's own z puts the point at the same
  // depth, so the camera projects it beside the head as intended.
  engine::Vec2 screenAt(float dx, float dy) {
    const engine::Vec3 head = petHead().position();
    const engine::Vec3 s = engine::Camera::main(game.world())->worldToScreenPoint({head.x + dx, head.y + dy, head.z});
    return {s.x, s.y};
  }
};

// The two eyes' own offsets have opposite signs, 0.03 and -0.03, yet the materials must end up
// with the same x, or the pet would squint.
TEST_F(Trackers, WhileFedTheHungryPetsPupilsAndHeadFollowTheFingerAndLetGoWhenItLifts) {
  feedingIn(game::Rooms::Kitchen, 50);
  game.harness().press(screenAt(3, 0));  // to the viewer's right, clear of the pet
  game.step(1);
  EXPECT_LT(pupilOffset("pupil_right").x, 0) << "the picture moves against its offset: the pupil goes right";
  EXPECT_EQ(pupilOffset("pupil_right").x, pupilOffset("pupil_left").x) << "both eyes look the same way";
  EXPECT_LT(headTilt(), -1) << "the head leans toward the finger";
  const auto* right = room().Character->getComponent<game::RotateRight>();
  const auto* left = room().Character->getComponent<game::RotateLeft>();
  EXPECT_FLOAT_EQ(right->offset().x, 0.03f);
  EXPECT_FLOAT_EQ(left->offset().x, -0.03f) << "the left eye's formula is mirrored";

  game.harness().release();
  game.step(1);
  EXPECT_EQ(pupilOffset("pupil_right"), (engine::Vec2{0, 0}));
  EXPECT_EQ(pupilOffset("pupil_left"), (engine::Vec2{0, 0}));
  // Lifting the finger ends the looking but not the feeding. Either state is accepted, as the
  // first clip may already have passed into its loop.
  EXPECT_TRUE(game.animator().isInState("Eat First") || game.animator().isInState("EatFirstLoop"));
}

// Same finger position as the hungry case, so the opposite sign of the tilt comes from the meter
// alone.
TEST_F(Trackers, AFullPetTurnsItsHeadTheOtherWay) {
  feedingIn(game::Rooms::Kitchen, 95);
  game.harness().press(screenAt(3, 0));
  game.step(1);
  EXPECT_GT(headTilt(), 1);
}

// State, hunger and finger match the hungry kitchen case; the room alone differs, and it must keep
// the gate shut for each flag pair tried.
TEST_F(Trackers, OutsideTheKitchenNoKitchenTrackerActs) {
  feedingIn(game::Rooms::LivingRoom, 50);
  game.harness().press(screenAt(3, 0));
  game.step(1);
  EXPECT_EQ(pupilOffset("pupil_right"), (engine::Vec2{0, 0}));
  for (auto gate : {game::KitchenGate{true, false}, game::KitchenGate{false, true}, game::KitchenGate{true, true}})
    EXPECT_FALSE(game::KitchenTracker::gateOpen(gate));
}

// Taken together the checks give the flags their meaning: the first closes the gate when another
// room is shown, the second keeps it open during the loop state.
TEST_F(Trackers, TheGatesOfTheFamilyDifferInTheLoopAndTheOtherRooms) {
  feedingIn(game::Rooms::Kitchen, 50);
  game.animator().Play("EatFirstLoop");
  game.step(1);
  EXPECT_FALSE(game::KitchenTracker::gateOpen({true, false})) << "rotatehead and RotateRIgh leave the loop alone";
  EXPECT_TRUE(game::KitchenTracker::gateOpen({true, true}));
  room().WC->setActive(true);
  EXPECT_FALSE(game::KitchenTracker::gateOpen({true, true})) << "another room shown closes the strict gate";
  EXPECT_TRUE(game::KitchenTracker::gateOpen({false, true}));
}

// The tilt is read after the finger has lifted, so the neck keeps its lean in the idle, unlike the
// feeding trackers, which let go. The assert makes sure that the press beside the pet set off no
// touch reaction.
TEST_F(Trackers, TheNeckFollowsTheFingerOnlyInTheIdle) {
  startHouse();
  game.harness().press(screenAt(-4, 0));
  game.step(1);
  game.harness().release();
  game.step(1);
  ASSERT_EQ(game.animator().currentStateName(), "1_Idle");
  EXPECT_FLOAT_EQ(headTilt(), game::LookAtFinger::kMaxTilt) << "leans toward the left";
  game.animator().Play("Settings");
  game.step(2);
  EXPECT_LT(headTilt(), 8) << "the clip's own pose again";
}

}  // namespace
}  // namespace rooms_test
