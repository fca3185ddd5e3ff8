// Washing in the WC: the soap lathers the bubbles over the pet, the hand shower's drops rinse
// them and freshen the pet, a good lathering rinsed pays 3 coins, and 1.5 s after the shower is
// let go the pet is either clean (its bath ends) or still foamy. A tap on the foam shakes it off.

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "game/hygiene/ShowerController.h"
#include "game/hygiene/Soap.h"
#include "game/hygiene/SoapBubbles.h"
#include "game/hygiene/UnistyTrigger.h"
#include "game/needs/WCManager.h"
#include "tests/game/feeding/CareHouse.h"

namespace {

// Plays washing on a house started in room 2 with the WC need at 60, mostly through real presses
// and drags, and reads back foam, coins, the pet's state and the drops. The helpers set up the
// usual order: soap first, then the shower, then a release and enough game time for the delayed
// check. Two numbers are kept apart throughout: the static Soap::KOlkoBalonceta, which decides the
// pay, and the bubbles in the world that hold foam at this moment. They agree after a first
// lathering and part once the shower has been used.
class ShowerTest : public care_test::CareHouse {
protected:
  void SetUp() override { startHouse({.room = 2, .wc = 60}); }

  engine::GameObject& bubble(int n) const { return object("SoapBubble" + std::to_string(n)); }
  std::vector<engine::GameObject*> allBubbles() const { return game::bubbles::all(game.world()); }
  game::ShowerController& shower() const { return *room().Shower->getComponent<game::ShowerController>(); }
  // Drags the soap over the bubbles of these numbers, then lets it go.
  void soap(std::initializer_list<int> bubbles) {
    press("Sapun");
    for (int n : bubbles) dragTo(screenOf(bubble(n)), 3);
    release();
    game.run(1.f, 0.02f);  // back on its dish
  }
  // Presses the shower head, holds it for a few frames where it rests, and lets go.
  void shortShower() {
    press("Shower");
    game.step(3);
  }
  bool touchAreasShown() const { return shown(room().headCollider) && shown(room().playCollider); }
};

TEST_F(ShowerTest, TheSoapLathersTheBubblesItPassesAndCountsEachOncePerRun) {
  const auto counted = [this] {
    int n = 0;
    // OnObject is the bubble's own mark that it has been counted, so this sum is what the static
    // count should equal.
    for (engine::GameObject* b : allBubbles()) n += b->getComponent<game::UnistyTrigger>()->OnObject ? 1 : 0;
    return n;
  };
  soap({1});
  EXPECT_TRUE(game::bubbles::hasFoam(bubble(1)));
  // The drag may brush neighbours of bubble 1, so the count is held against the bubbles that hold
  // foam and not against a fixed 1.
  EXPECT_EQ(game::Soap::KOlkoBalonceta, game::bubbles::foamy(game.world()));
  game.run(2.f, 0.02f);
  EXPECT_EQ(object("Sapun").transform().position(), object("Sapun").getComponent<game::Soap>()->_startPosition);
  soap({1, 10});
  // Bubble 1 is lathered a second time here. If a repeat pass were counted, KOlkoBalonceta would
  // run ahead of the marked bubbles.
  EXPECT_EQ(game::Soap::KOlkoBalonceta, counted()) << "each bubble once, however often it is lathered";
  EXPECT_TRUE(game::bubbles::hasFoam(bubble(10)));
}

struct PayCase {
  const char* name;
  int fresh;  // bubbles lathered for the first time
  float wcAtRelease;
  int paid;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PayCase. Failures then show the case's name.
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }
class ShowerPayTest : public ShowerTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(ShowerPayTest, RinsingMoreThanThreeFreshBubblesPaysThreeCoinsUpToWc95) {
  const PayCase& c = GetParam();
  soap({1});
  // Overwrites whatever the drag counted, so the case meets the pay threshold with an exact
  // number.
  game::Soap::KOlkoBalonceta = c.fresh;
  const int before = coins().value;
  shortShower();
  // Set after the frames under the shower and right before the release, so nothing that happens
  // while the head is held can move the need off the limit being tested.
  game.wc().value = c.wcAtRelease;
  release();
  EXPECT_EQ(coins().value - before, c.paid);
}

// The cases sit on both limits: 4 bubbles at exactly 95 pays 3, 95.5 is already too fresh, and 3
// bubbles are one too few even at 50.
INSTANTIATE_TEST_SUITE_P(Payout, ShowerPayTest,
                         ::testing::Values(PayCase{"FourAt95", 4, 95, 3},
                                           PayCase{"FourAt95Point5", 4, 95.5f, 0},
                                           PayCase{"ThreeAt50", 3, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowerTest, ASecondReleaseBeforeTheCheckPaysAgainAndFoamLeftLeavesThePetFoamy) {
  soap({1, 2, 3, 4, 5});
  // With 3 or fewer counted neither release would pay, and the sum of 6 below would fail for the
  // wrong reason.
  ASSERT_GT(game::Soap::KOlkoBalonceta, 3);
  game.wc().value = 50;
  const int before = coins().value;
  shortShower();
  release();
  shortShower();
  release();
  // Two releases at 3 coins each. Both fall within a few frames, well before the first check can
  // run.
  EXPECT_EQ(coins().value - before, 6) << "the count is only reset by the check 1.5 s later";
  game.run(1.6f, 0.02f);
  ASSERT_GT(game::bubbles::foamy(game.world()), 0) << "a short shower at rest rinses little";
  EXPECT_EQ(petState(), "Iddleafter");
  // With foam left the check puts the count at 1, where a clean pet gets 0 as in the rinsing test
  // below.
  EXPECT_EQ(game::Soap::KOlkoBalonceta, 1);
  EXPECT_EQ(shower().BrojacSapun, game::bubbles::foamy(game.world()));
  game.run(4.5f, 0.1f);
  EXPECT_FALSE(touchAreasShown()) << "hidden while any bubble holds foam, whatever the order";
}

TEST_F(ShowerTest, HeldOverThePetTheWaterRinsesTheFoamAndTheBathEnds) {
  soap({1, 2, 3});
  const float wc = game.wc().value;
  press("Shower");
  const engine::Vec3 pet = room().Character->transform().position();
  // At most four passes, ending early once no foam is left. Each moves the head from 1.4 left of
  // the pet to 1.4 right in steps of 0.1, 6 units above it, so drops land over its whole width.
  for (int sweep = 0; sweep < 4 && game::bubbles::foamy(game.world()) > 0; ++sweep)
    for (float x = -1.4f; x <= 1.4f; x += 0.1f) dragTo(screenOf(pet + engine::Vec3{x, 6.f, 0}), 5);
  game.run(0.3f, 0.02f);  // the last drops fall
  EXPECT_EQ(game::bubbles::foamy(game.world()), 0);
  EXPECT_GT(game.wc().value, wc);
  release();
  game.run(1.6f, 0.02f);
  EXPECT_EQ(petState(), "Bathing end");
  EXPECT_TRUE(touchAreasShown());
  EXPECT_EQ(game::Soap::KOlkoBalonceta, 0);
  EXPECT_FALSE(shower().provera);
}

TEST_F(ShowerTest, DropsComeFromTheShowersOwnSetAndAReusedDropFallsAfreshFromTheHead) {
  const auto drops = [this] {
    std::vector<engine::GameObject*> all;
    // Destroyed objects can still be listed in the world, so they are left out and the size stays
    // comparable with kDrops.
    for (const auto& o : game.world().objects())
      if (o->compareTag("Unistivac") && !o->isDestroyed()) all.push_back(o.get());
    return all;
  };
  ASSERT_EQ(drops().size(), size_t(game::ShowerController::kDrops)) << "made with the shower, all put away";
  for (engine::GameObject* drop : drops()) EXPECT_FALSE(drop->activeSelf());
  // A whole set in the air, then more: the oldest comes back to the head.
  for (int i = 0; i < game::ShowerController::kDrops; ++i) shower().Stvori();
  game.step(30);  // half a second: they fall fast now
  for (engine::GameObject* drop : drops()) ASSERT_TRUE(drop->activeSelf()) << "the whole set is out";
  const engine::Vec3 head = room().Shower->transform().position();
  shower().Stvori();
  EXPECT_EQ(drops().size(), size_t(game::ShowerController::kDrops));
  // Finds a drop by exact height, which works because no frame runs between Stvori and this
  // search. After a single step it would have left head.y.
  const auto atHead = [&] {
    for (engine::GameObject* drop : drops())
      if (drop->activeSelf() && drop->transform().position().y == head.y) return drop;
    // The cast gives both returns the same type, which the lambda's deduced return type requires.
    return static_cast<engine::GameObject*>(nullptr);
  };
  engine::GameObject* reused = atHead();
  ASSERT_NE(reused, nullptr) << "still a drop at the head with the whole set out";
  game.step(3);
  const float fell = head.y - reused->transform().position().y;
  EXPECT_GT(fell, 0);
  // Three frames are about 0.05 s, so the limit allows an average of 9 units a second. A drop that
  // kept the speed of half a second's fall would go past it.
  EXPECT_LT(fell, 0.45f) << "it falls at a new drop's speed, not at the speed its last fall reached";
  game.run(2.f, 0.02f);
  for (engine::GameObject* drop : drops()) EXPECT_FALSE(drop->activeSelf()) << "each put away after its fall";
}

TEST_F(ShowerTest, TheShowerHeadStaysInItsBoxAndGlidesBackHome) {
  const engine::Vec3 home = room().Shower->transform().position();
  press("Shower");
  // Each drag aims far beyond a corner, so one move tests a horizontal and a vertical limit
  // together.
  dragTo({-500, -500});
  EXPECT_FLOAT_EQ(room().Shower->transform().position().x, shower().minX);
  EXPECT_FLOAT_EQ(room().Shower->transform().position().y, shower().minY);
  dragTo({5000, 5000});
  EXPECT_FLOAT_EQ(room().Shower->transform().position().x, shower().maxX);
  EXPECT_FLOAT_EQ(room().Shower->transform().position().y, shower().maxY);
  release();
  game.run(1.f, 0.02f);
  // Compared exactly: the glide has to end on the home position itself, not just close to it.
  EXPECT_EQ(room().Shower->transform().position(), home);
}

TEST_F(ShowerTest, BehindTheQuitPanelTheShowerHidesTheTouchAreasButRunsNoWater) {
  room().QuitPanel->setActive(true);  // its shade takes every touch, so the press is handed over directly
  shower().onPointerDown({screenOf(*room().Shower), {}, room().Shower, true});
  game.step(1);
  EXPECT_FALSE(touchAreasShown());
  EXPECT_FALSE(shower().emit->emitting());
  EXPECT_NE(petState(), "Bathing");
}

TEST_F(ShowerTest, TappingTheFoamShakesItAllOff) {
  soap({1, 2, 3});
  // One bubble of the three is tapped, yet the foam must go from all of them and the count return
  // to 0.
  tapObject("SoapBubble2");
  EXPECT_EQ(petState(), "Shakesoap");
  game.run(0.7f, 0.02f);
  EXPECT_EQ(game::bubbles::foamy(game.world()), 0);
  EXPECT_EQ(game::Soap::KOlkoBalonceta, 0);
  EXPECT_TRUE(touchAreasShown());
}

}  // namespace
