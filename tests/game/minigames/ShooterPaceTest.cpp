/*
 * Checks the shooter's difficulty rules and its choice of view as plain values, without a scene.
 * ShooterPace changes through startVisit, startPlay and blockDestroyed, and each of them resets or
 * raises a different part, so the order of calls decides the expected numbers. The table at the
 * end feeds screen shapes to ViewFit.
 */
#include "game/minigames/numbershooter/ShooterPace.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/minigames/numbershooter/ViewFit.h"

namespace {

using game::ShooterPace;
using game::ViewFit;

TEST(ShooterPace, EveryDestroyedBlockSpeedsShipAndBulletsUpAndEverySecondMakesBlocksTougher) {
  ShooterPace pace;
  pace.startVisit();
  pace.startPlay();
  pace.blockDestroyed();
  EXPECT_FLOAT_EQ(pace.bulletSpeed, 610);
  EXPECT_FLOAT_EQ(pace.playerYMoveSpeed, 210);
  // One block changes only the speeds. The second completes a pair, lifts both limits by one and
  // sets deaths back to 0.
  EXPECT_EQ(pace.minLives, 1);
  EXPECT_EQ(pace.maxLives, 6);
  pace.blockDestroyed();
  EXPECT_EQ(pace.minLives, 2);
  EXPECT_EQ(pace.maxLives, 7);
  EXPECT_EQ(pace.deaths, 0);
}

TEST(ShooterPace, ToughnessStopsAtSevenToTwentyAndNewNumbersThenLieBetweenSevenAndNineteen) {
  ShooterPace pace;
  pace.startVisit();
  // A hundred blocks make 50 raises. The lower limit needs 6 to get from 1 to 7 and the upper one
  // 14 to get from 6 to 20, so both are well past their caps.
  for (int i = 0; i < 100; ++i) pace.blockDestroyed();
  EXPECT_EQ(pace.minLives, ShooterPace::kMinLivesCap);
  EXPECT_EQ(pace.maxLives, ShooterPace::kMaxLivesCap);
  engine::Random random(7);
  int lowest = 100, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    const int lives = pace.drawLives(random);
    lowest = std::min(lowest, lives);
    highest = std::max(highest, lives);
  }
  EXPECT_EQ(lowest, 7);
  // The upper limit is exclusive, so 20 itself is not drawn.
  EXPECT_EQ(highest, 19);
}

TEST(ShooterPace, ASecondPlayKeepsTheToughnessButStartsBulletsAtSixHundred) {
  ShooterPace pace;
  pace.startVisit();
  EXPECT_FLOAT_EQ(pace.bulletSpeed, 500);
  pace.startPlay();
  // Six blocks are three raises, from 1 and 6 to 4 and 9. The new play keeps those but takes the
  // bullet speed back from 660 to 600.
  for (int i = 0; i < 6; ++i) pace.blockDestroyed();
  pace.startPlay();
  EXPECT_FLOAT_EQ(pace.bulletSpeed, 600);
  EXPECT_FLOAT_EQ(pace.playerYMoveSpeed, 200);
  EXPECT_EQ(pace.minLives, 4);
  EXPECT_EQ(pace.maxLives, 9);
}

TEST(ShooterPace, ANewVisitResetsTheToughnessButNotTheOddBlockCount) {
  ShooterPace pace;
  pace.startVisit();
  for (int i = 0; i < 5; ++i) pace.blockDestroyed();
  pace.startVisit();
  EXPECT_EQ(pace.minLives, 1);
  EXPECT_EQ(pace.maxLives, 6);
  // Five blocks are two pairs and one left over. That one survives the new visit, so a single
  // further block already raises the limits.
  EXPECT_EQ(pace.deaths, 1);
  pace.blockDestroyed();
  EXPECT_EQ(pace.minLives, 2);
}

// An empty size means that no view fits the shape; destroyer is not compared then.
struct FitCase {
  float aspect;
  std::optional<float> size;
  float destroyer;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << "aspect " << c.aspect; }

class ViewFitTable : public testing::TestWithParam<FitCase> {};

TEST_P(ViewFitTable, PhoneShapesPickTheirViewAndOthersKeepTheScenes) {
  const FitCase& c = GetParam();
  const auto fit = ViewFit::forAspect(c.aspect);
  // Comparing presence first makes both values present once the early return is passed.
  ASSERT_EQ(fit.has_value(), c.size.has_value());
  if (!fit) return;
  EXPECT_FLOAT_EQ(fit->orthographicSize, *c.size);
  EXPECT_FLOAT_EQ(fit->destroyerHeight, c.destroyer);
}

// The near misses show how narrow each match is: 0.625 has a view and 0.635 has none, and 9:16,
// which is 0.5625, has one while 0.55 has not.
INSTANTIATE_TEST_SUITE_P(Aspects, ViewFitTable,
                         testing::Values(FitCase{0.75f, 7.f, 860}, FitCase{0.77f, std::nullopt, 0},
                                         FitCase{0.73f, std::nullopt, 0}, FitCase{9.f / 16, 9.3f, 1030},
                                         FitCase{0.55f, std::nullopt, 0}, FitCase{0.625f, 8.4f, 960},
                                         FitCase{0.635f, std::nullopt, 0}, FitCase{1.f, std::nullopt, 0}));

}  // namespace
