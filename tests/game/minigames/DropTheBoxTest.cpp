/*
 * Builds towers in the box dropping game with real physics and checks the camera, the box count,
 * the payout and the restart. A typical test starts the play, waits until the rope is at the
 * wanted point of its swing, taps, and runs the world long enough for the box to land and the next
 * one to hang. The timing matters, because a new box appears only about a second after a drop.
 * Results are read from static members of DropTheBox, from main and from the stored coins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/HeadlessGame.h"
#include "ArcadeTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Collider2D.h"
#include "game/minigames/dropthebox/DropTheBox.h"
#include "game/minigames/dropthebox/RopeSwing.h"

namespace {

using game::DropTheBox;

class DropBox : public testing::Test {
protected:
  void SetUp() override {
    engine::Random::seedShared(16);
    game.load("DropTheBox");
    main = DropTheBox::Instance;
    ASSERT_NE(main, nullptr);
  }
  void startPlay() {
    main->StartGame();
    game.run(0.6f, 0.02f);  // taps count half a second after the start
  }
  // Takes two frames, 0.04 seconds in all, so that press and release are seen separately. The
  // height share decides whether the tap falls in the playing band.
  void tap(float heightShare = 0.5f) {
    support::finger(game.world(), support::screenShare(heightShare), true);
    game.step(1, 0.02f);
    support::finger(game.world(), support::screenShare(heightShare), false);
    game.step(1, 0.02f);
  }
  // Waits for the rope to swing to its middle (a drop onto the tower) or its far side (a miss).
  void waitForSwing(bool middle) {
    auto* swing = main->rope->gameObject().getComponent<game::RopeSwing>();
    for (int i = 0; i < 400; ++i) {
      // The swing follows a sine of the phase. At half a period the sine is 0, the middle; at a
      // quarter it is 1, the far side. The absolute value accepts either side.
      const float angle = std::fabs(std::sin(2 * 3.14159265f * swing->phase() / swing->period));
      if (middle ? angle < 0.06f : angle > 0.97f) return;
      game.step(1, 0.02f);
    }
    // FAIL returns from this helper only; the test that called it goes on.
    FAIL() << "the rope never swung there";
  }
  float cameraY() { return main->camera->position().y; }
  int boxesNamed(const char* name) {
    int n = 0;
    for (const auto& object : game.world().objects())
      n += (!object->isDestroyed() && object->name() == name) ? 1 : 0;
    return n;
  }

  support::HeadlessGame game;
  DropTheBox* main = nullptr;
};

TEST_F(DropBox, TheFirstDropLeavesTheCameraAndTheSecondClimbsAboutOneBox) {
  startPlay();
  const float start = cameraY();
  waitForSwing(true);
  tap();
  game.run(1.2f, 0.02f);
  EXPECT_FLOAT_EQ(cameraY(), start);
  waitForSwing(true);
  tap();
  game.run(1.2f, 0.02f);
  // The first drop added nothing to the height, so the whole difference comes from the second.
  EXPECT_NEAR(cameraY() - start, DropTheBox::kClimbSpeed, 0.05f);
  EXPECT_FALSE(DropTheBox::gameOver);
}

TEST_F(DropBox, TheFirstBoxOnTheGroundGoesOnAndAMissedSecondBoxEndsThePlayWithThreeBoxes) {
  startPlay();
  waitForSwing(true);
  tap();
  game.run(2.f, 0.02f);
  EXPECT_FALSE(DropTheBox::gameOver);
  EXPECT_TRUE(main->rope->gameObject().activeSelf());
  waitForSwing(false);
  tap();
  // Leaves time for the missed box to fall, the play to end and the camera to come back to its
  // starting height.
  game.run(3.f, 0.02f);
  EXPECT_TRUE(DropTheBox::gameOver);
  EXPECT_FALSE(DropTheBox::gameOn);
  // The first, the one that fell, and the one hung a second after that drop.
  EXPECT_EQ(DropTheBox::noOfBoxes, 3);
  EXPECT_EQ(game.prefs().getInt("coins", 0), 3);
  EXPECT_TRUE(main->gameOverMenu->activeSelf());
  EXPECT_EQ(game.textOf("gameOverScoreDisplay"), "3");
  EXPECT_FLOAT_EQ(cameraY(), main->startPos.y);
}

TEST_F(DropBox, TheBackKeyWhileTheCameraGlidesDownEndsThePlayOnceAndPaysOnce) {
  startPlay();
  // The first drop does not lift the camera, so more drops are needed before there is a height to
  // glide down from.
  for (int drop = 0; drop < 3; ++drop) {
    waitForSwing(true);
    tap();
    game.run(1.2f, 0.02f);
  }
  ASSERT_FALSE(DropTheBox::gameOver);
  ASSERT_GT(cameraY(), main->startPos.y + 1);
  // Taken before the key is pressed. A second payout would store twice this number, and a box hung
  // after the end would raise the count.
  const int boxes = DropTheBox::noOfBoxes;
  support::backKey(game.world());
  game.step(1, 0.02f);
  ASSERT_TRUE(DropTheBox::gameOver);
  for (int i = 0; i < 4; ++i) {  // during the glide and the half second after it
    game.run(0.3f, 0.02f);
    support::backKey(game.world());
    game.step(1, 0.02f);
  }
  game.run(2.f, 0.02f);
  EXPECT_EQ(game.prefs().getInt("coins", 0), boxes);
  EXPECT_EQ(DropTheBox::noOfBoxes, boxes);
}

TEST_F(DropBox, TwoQuickTapsDropOneBox) {
  startPlay();
  tap();
  tap();
  // Both taps and this wait come to less than 0.6 seconds, too early for the next box. The further
  // 0.6 seconds below pass the one second mark.
  game.run(0.5f, 0.02f);
  EXPECT_EQ(DropTheBox::noOfBoxes, 1);
  EXPECT_EQ(main->newBox, nullptr);
  game.run(0.6f, 0.02f);
  EXPECT_EQ(DropTheBox::noOfBoxes, 2);
  ASSERT_NE(main->newBox, nullptr);
  // Without gravity the new box stays on the rope until a tap drops it.
  EXPECT_FLOAT_EQ(main->newBox->getComponent<engine::Rigidbody2D>()->gravityScale(), 0);
}

TEST_F(DropBox, TapsInTheTopAndBottomBandsDropNothing) {
  startPlay();
  for (float share : {0.1f, 0.9f, 0.15f, 0.85f}) {
    tap(share);
    EXPECT_NE(main->newBox, nullptr) << share;
  }
  // Shows that taps do work at this moment, so the four before were refused for their height and
  // not for their timing.
  tap(0.5f);
  EXPECT_EQ(main->newBox, nullptr);
}

TEST_F(DropBox, EachLaterBoxIsLighterThanTheOneBefore) {
  startPlay();
  // The box hung after drop n weighs 1 / (3n): 1/3 after the first drop, 1/6 after the second, 1/9
  // after the third.
  for (float mass : {1.f / 3, 1.f / 6, 1.f / 9}) {
    waitForSwing(true);
    tap();
    game.run(1.1f, 0.02f);
    ASSERT_NE(main->newBox, nullptr);
    EXPECT_FLOAT_EQ(main->newBox->getComponent<engine::Rigidbody2D>()->mass(), mass);
  }
}

TEST_F(DropBox, ANewPlayRemovesTheOldTowerBeforeItsFirstBoxHangs) {
  startPlay();
  waitForSwing(true);
  tap();
  game.run(1.2f, 0.02f);
  waitForSwing(false);
  tap();
  game.run(4.f, 0.02f);
  ASSERT_TRUE(DropTheBox::gameOver);
  // The old boxes stay in the world after the game is over; it is the next StartGame that removes
  // them.
  EXPECT_GE(boxesNamed("Box") + boxesNamed("FirstBox"), 2);
  main->StartGame();
  game.step(1);
  EXPECT_EQ(boxesNamed("Box"), 0);
  // Exactly one, because the old tower had a first box too and only the new one may remain.
  EXPECT_EQ(boxesNamed("FirstBox"), 1);
  EXPECT_EQ(DropTheBox::noOfBoxes, 1);
  EXPECT_EQ(main->newBox->name(), "FirstBox");
}

}  // namespace
