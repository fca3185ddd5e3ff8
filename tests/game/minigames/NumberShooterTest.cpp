/*
 * Flies the number shooter's ship through rows of numbered blocks and checks hits, gaps,
 * collisions, payout and the back key. A held finger steers the ship to a world x and fires, and
 * lifting it leaves the ship to fly on upwards. Tests therefore hold for one step to line the ship
 * up, lift, and step until it has reached the row. Score, pace and the gameOn flag are static,
 * while rows, ship and camera belong to the loaded scene and are reached through main.
 */
#include <gtest/gtest.h>

#include "ArcadeTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/minigames/numbershooter/BulletScript.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"
#include "game/minigames/numbershooter/ObstacleScript.h"
#include "game/minigames/numbershooter/ObstaclesManager.h"
#include "game/minigames/numbershooter/PlayerControl.h"
#include "../support/HeadlessGame.h"

namespace {

using game::NumberShooterMain;
using game::ObstacleScript;
using game::ObstaclesManager;

class NumberShooter : public testing::Test {
protected:
  void SetUp() override {
    engine::Random::seedShared(16);
    game.load("NumberShooter");
    main = NumberShooterMain::Instance;
    ASSERT_NE(main, nullptr);
  }
  void startPlay() {
    main->StartGame();
    game.step(1);
  }
  ObstaclesManager& firstRow() { return *main->obstacles[0]; }
  engine::Transform& ship() { return main->player->transform(); }
  int activeBullets() {
    int n = 0;
    for (auto* bullet : main->player->bullets) n += bullet->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  // Holds the finger inside the band over a world x, the ship's side position.
  void holdAt(float worldX) { support::finger(game.world(), support::screenAt({worldX, 0, 0}, 0.5f), true); }
  void lift() { support::finger(game.world(), support::screenShare(0.5f), false); }
  // Knocks a block out as bullets would, without the shooting.
  static void clear(ObstacleScript& block) {
    // Only the picture and the number are switched off. The block's object stays active, so the
    // ship can still meet it as a gap and bring in the next row.
    block.img->setEnabled(false);
    block.txt->setEnabled(false);
  }

  support::HeadlessGame game;
  NumberShooterMain* main = nullptr;
};

TEST_F(NumberShooter, ABlockOfThreeTakesThreeHitsAndTheThirdScoresAndSpeedsUp) {
  startPlay();
  ObstacleScript& block = *firstRow().obstacles[2];
  // Replaces whatever number the block was given, so the hit count is known.
  block.lives = 3;
  holdAt(block.transform().position().x);
  int hits = 0;
  for (int frame = 0; frame < 600 && NumberShooterMain::score == 0; ++frame) {
    const int before = block.lives;
    game.step(1, 0.02f);
    // Adds up the lives lost in each frame, which stays right even if two bullets land in the same
    // one.
    hits += before - block.lives;
    // With one life left the block must still stand and must not have scored.
    if (block.lives == 1) {
      EXPECT_EQ(NumberShooterMain::score, 0);
      EXPECT_TRUE(block.standing());
    }
  }
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(NumberShooterMain::score, 1);
  EXPECT_FALSE(block.standing());
  // A play starts at 600 and 200, and one destroyed block adds 10 to each.
  EXPECT_FLOAT_EQ(NumberShooterMain::pace.bulletSpeed, 610);
  EXPECT_FLOAT_EQ(NumberShooterMain::pace.playerYMoveSpeed, 210);
}

TEST_F(NumberShooter, AFingerInTheBottomOrTopBandNeitherSteersNorFires) {
  startPlay();
  for (float share : {0.1f, 0.9f}) {
    // Far to the right, so a finger that did steer would clearly move the ship away from x = 0.
    support::finger(game.world(), {0.95f * static_cast<float>(engine::Screen::width()),
                                   share * static_cast<float>(engine::Screen::height())},
                    true);
    game.run(1.f, 0.02f);
    EXPECT_FLOAT_EQ(ship().position().x, 0) << share;
    EXPECT_EQ(activeBullets(), 0) << share;
  }
}

TEST_F(NumberShooter, FlyingThroughTwoGapsAtOnceBringsInOneRow) {
  startPlay();
  ObstaclesManager& row = firstRow();
  clear(*row.obstacles[1]);
  clear(*row.obstacles[2]);
  // Between the two gaps, so the ship meets both in the same step.
  const float between = (row.obstacles[1]->transform().position().x + row.obstacles[2]->transform().position().x) / 2;
  holdAt(between);
  game.step(1);
  // The finger is needed only to set the side position; the ship climbs without it.
  lift();
  // Read before the flight, so the end of the loop does not depend on the row staying where it is.
  const float rowY = row.transform().position().y;
  while (ship().position().y < rowY + 2 && NumberShooterMain::gameOn) game.step(1, 0.05f);
  EXPECT_TRUE(NumberShooterMain::gameOn);
  EXPECT_EQ(main->obstacleCtrl, 2);  // the first row at the start, and one more
}

TEST_F(NumberShooter, LeavingRightAfterPassingAGapDoesNotHoldBackTheNextVisitsRows) {
  // Opens one gap and stops as soon as the ship is level with the row, so the caller can leave
  // right after the pass. It reads main at each call and so works on the newly loaded scene too.
  auto passFirstGap = [&] {
    startPlay();
    ObstaclesManager& row = firstRow();
    clear(*row.obstacles[2]);
    holdAt(row.obstacles[2]->transform().position().x);
    game.step(1);
    lift();
    const float rowY = row.transform().position().y;
    while (ship().position().y < rowY && NumberShooterMain::gameOn) game.step(1, 0.05f);
  };
  passFirstGap();
  // The flag is static and outlives the scene. It must still be set here, or the reload would not
  // test anything.
  ASSERT_TRUE(ObstacleScript::generated);
  game.load("NumberShooter");  // within the 2 seconds
  // The load makes a new scene with a new instance, so the old pointer must not be used any more.
  main = NumberShooterMain::Instance;
  passFirstGap();
  EXPECT_TRUE(NumberShooterMain::gameOn);
  // The first row and one more, as on a first visit: the flag left over from before did not hold
  // the new row back.
  EXPECT_EQ(main->obstacleCtrl, 2);
}

TEST_F(NumberShooter, TouchingTwoStandingBlocksAtOnceEndsThePlayAndPaysOnce) {
  startPlay();
  NumberShooterMain::score = 4;  // as if four blocks were already down
  ObstaclesManager& row = firstRow();
  const float between = (row.obstacles[0]->transform().position().x + row.obstacles[1]->transform().position().x) / 2;
  holdAt(between);
  game.step(1);
  lift();
  int ends = 0;
  bool was = true;
  for (int i = 0; i < 400; ++i) {
    game.step(1, 0.05f);
    // Counts changes from running to ended. A second payout would not show here, but it would make
    // the coins 8 instead of 4.
    if (was && !NumberShooterMain::gameOn) ++ends;
    was = NumberShooterMain::gameOn;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(game.prefs().getInt("coins", 0), 4);
  EXPECT_EQ(game.textOf("gameOverScoreDisplay"), "4");
  EXPECT_TRUE(main->gameOverMenu->activeSelf());
  EXPECT_FALSE(row.gameObject().activeSelf());
  EXPECT_EQ(activeBullets(), 0);
  EXPECT_FLOAT_EQ(main->camera->position().y, main->startPos.y);
}

TEST_F(NumberShooter, TheBackKeyEndsAPlayWithItsScoreAndThenLeadsHome) {
  // Goes in through the menu's button, as a player does, where the other tests call StartGame
  // directly.
  game.click("StartPlay");
  game.step(1);
  ASSERT_TRUE(NumberShooterMain::gameOn);
  NumberShooterMain::score = 2;
  support::backKey(game.world());
  game.step(2);
  EXPECT_FALSE(NumberShooterMain::gameOn);
  EXPECT_EQ(game.prefs().getInt("coins", 0), 2);
  // The play is over by now, so the same key leaves the scene and must not pay the two coins
  // again.
  support::backKey(game.world());
  game.step(2);
  EXPECT_EQ(game.prefs().getInt("coins", 0), 2);
  EXPECT_EQ(NumberShooterMain::Instance, nullptr);  // the scene is gone: the house loads
}

TEST_F(NumberShooter, TheScreensShapeChoosesTheView) {
  // The headless screen is 9:16, a phone.
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), 9.3f);
  // The view table lists 1030 for this shape; in the scene that is a local height of 10.3, a
  // hundredth of it.
  EXPECT_FLOAT_EQ(main->bulletDestroyer->localPosition().y, 10.3f);
}

}  // namespace

