// The tower jump in its real scene: platforms stacking one step at a time, landings scoring
// once each, the platforms' speeds, the tap bands, the camera, and a play paid once.
#include <gtest/gtest.h>

#include "MiniGamePlay.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/towerjump/PlatformScript.h"
#include "game/minigames/towerjump/TowerJumpMain.h"

namespace minigames_test {
namespace {

using game::PlatformScript;
using game::TowerJumpMain;

constexpr float kFrame = 1.f / 60;

class TowerJump : public MiniGamePlay {
protected:
  TowerJump() { TowerJumpMain::resetStatics(); }
  ~TowerJump() override { TowerJumpMain::resetStatics(); }

  void enter() { enterGame(game::GameMiniMAnager::kTowerJumpScene); }
  TowerJumpMain& main() const { return *TowerJumpMain::Instance; }
  engine::Rigidbody2D& figure() const { return *main().player; }
  void play() {
    game.click("StartPlay");
    game.step(1, kFrame);
  }
  engine::Transform& newest() const { return *main().platforms.back(); }
  // Slides the newest platform to the middle, drops the figure onto it from just above and
  // waits for the landing.
  void landOnNewest() {
    const int before = TowerJumpMain::score;
    engine::Transform& platform = newest();
    const engine::Vec3 at{0, platform.position().y, 0};
    platform.setPosition(at);
    figure().transform().setPosition({at.x, at.y + 1.6f, 0});
    figure().setVelocity({0, 0});
    for (int i = 0; i < 120 && TowerJumpMain::score == before; ++i) game.step(1, kFrame);
  }
  void tapAtHeight(float share) {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    game.harness().tap({w / 2, h * share});
  }
};

TEST_F(TowerJump, EachPlatformStandsOneStepAboveTheLastFromTheFirstAtOneStep) {
  enter();
  play();
  const float step = main().platformYoffset;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_NEAR(newest().localPosition().y, float(n) * step, 1e-4f) << n;
    landOnNewest();
    EXPECT_EQ(TowerJumpMain::score, n);
  }
}

TEST_F(TowerJump, ALandingScoresOnceStopsThePlatformAndTakesItsSidesAway) {
  enter();
  play();
  engine::Transform& first = newest();
  landOnNewest();
  EXPECT_EQ(TowerJumpMain::score, 1);
  EXPECT_EQ(game.textOf("scoreDisplay"), "1");
  EXPECT_TRUE(first.gameObject().getComponent<PlatformScript>()->gotToCenter);
  EXPECT_EQ(first.child(0)->gameObject().name(), "old");
  EXPECT_FALSE(first.child(1)->gameObject().activeSelf());
  EXPECT_FALSE(first.child(2)->gameObject().activeSelf());
  // A hop and back onto the same platform: it is "old" now.
  figure().setVelocity({0, 6});
  game.run(1.5f, kFrame);
  EXPECT_EQ(TowerJumpMain::score, 1);
  EXPECT_EQ(main().platforms.size(), 2u);
}

// A long play keeps the tower at its size: the platform after the last kept one is the lowest,
// taken from far below the view and put back as new, and a new play starts from the spares.
TEST_F(TowerJump, PastTheKeptPlatformsTheLowestComesBackAsANewOneOnTop) {
  enter();
  play();
  engine::Transform& lowest = newest();
  for (size_t n = 0; n < TowerJumpMain::kKeptPlatforms; ++n) landOnNewest();
  ASSERT_EQ(TowerJumpMain::score, int(TowerJumpMain::kKeptPlatforms));
  EXPECT_EQ(main().platforms.size(), TowerJumpMain::kKeptPlatforms);
  ASSERT_EQ(&newest(), &lowest);
  EXPECT_NEAR(lowest.localPosition().y, float(TowerJumpMain::kKeptPlatforms + 1) * main().platformYoffset, 1e-3f);
  EXPECT_EQ(lowest.child(0)->gameObject().name(), "Platform");
  EXPECT_TRUE(lowest.child(1)->gameObject().activeSelf());
  EXPECT_TRUE(lowest.child(2)->gameObject().activeSelf());
  EXPECT_FALSE(lowest.gameObject().getComponent<PlatformScript>()->gotToCenter);
  landOnNewest();
  EXPECT_EQ(TowerJumpMain::score, int(TowerJumpMain::kKeptPlatforms) + 1) << "it lands and scores again";

  main().GameOver();
  game.click("GameOverPlay");
  game.step(1, kFrame);
  EXPECT_EQ(main().platforms.size(), 1u);
  EXPECT_NEAR(newest().localPosition().y, main().platformYoffset, 1e-4f);
}

TEST_F(TowerJump, AfterTenLandingsNewPlatformsDrawTheirSpeedBetween2Point5And4) {
  enter();
  play();
  for (int n = 0; n < 10; ++n) landOnNewest();
  ASSERT_EQ(TowerJumpMain::score, 10);
  EXPECT_NEAR(TowerJumpMain::minPlatformSpeed, 2.5f, 1e-4f);
  EXPECT_NEAR(TowerJumpMain::maxPlatformspeed, 4.f, 1e-4f);
  game.step(1, kFrame);
  const float speed = newest().gameObject().getComponent<PlatformScript>()->speed;
  EXPECT_GE(speed, 2.5f - 1e-4f);
  EXPECT_LE(speed, 4.f + 1e-4f);
}

// Bottom tenth and top 15 % (the score bar) are out of the jump band; the edges too.
TEST_F(TowerJump, OnlyTapsBetweenTheBottomTenthAndTheTopBandJump) {
  enter();
  play();
  game.step(30, kFrame);  // standing on the ground
  for (float share : {0.05f, 0.1f, 0.85f, 0.95f}) {
    tapAtHeight(share);
    EXPECT_NEAR(figure().velocity().y, 0, 1e-3f) << share;
  }
  tapAtHeight(0.5f);
  game.step(1, kFrame);
  EXPECT_GT(figure().velocity().y, 5) << "a jump";
}

TEST_F(TowerJump, TheCameraWaitsForTheFourthPlatformThenClimbsAboutOneAndAHalfUnitsAPlatform) {
  enter();
  play();
  const float start = main().transform().position().y;
  for (int n = 0; n < 2; ++n) landOnNewest();  // three platforms now
  game.run(2, kFrame);
  EXPECT_EQ(main().transform().position().y, start);
  landOnNewest();  // the fourth appears
  game.run(2, kFrame);
  EXPECT_NEAR(main().transform().position().y, start + 1.4f, 0.05f);
}

// A knock ends the play 2 s later; the back key meanwhile pays it, and the late game over
// then neither pays again nor ends the next play; landings after the end score nothing.
TEST_F(TowerJump, AKnockedPlayIsPaidOnceAndItsLateGameOverSparesTheNextPlay) {
  enter();
  play();
  landOnNewest();
  landOnNewest();
  // Let the next platform slide into the figure's side.
  newest().setPosition({-4, newest().position().y, 0});
  for (int i = 0; i < 300 && TowerJumpMain::gameOn; ++i) game.step(1, kFrame);
  ASSERT_FALSE(TowerJumpMain::gameOn) << "knocked";
  pressBack();
  EXPECT_EQ(coinsEarned(), 2);
  game.run(0.5f, kFrame);
  game.click("GameOverPlay");  // a new play within the 2 s
  newest().gameObject().getComponent<PlatformScript>()->setEnabled(false);  // no knock of its own
  game.run(2.5f, kFrame);
  EXPECT_TRUE(TowerJumpMain::gameOn) << "the old knock's game over was taken back";
  EXPECT_EQ(coinsEarned(), 2);
  main().GameOver();
  landOnNewest();
  EXPECT_EQ(TowerJumpMain::score, 0) << "no landing scores once the play is over";
}

}  // namespace
}  // namespace minigames_test
