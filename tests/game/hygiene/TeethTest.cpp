// Teeth brushing: the mug in the WC opens the teeth scene unless the pet is busy or a panel is
// open; the brush, picked up, makes the pet open wide, froths the paste while in the mouth and
// glides 30 % of the way back before it jumps into its mug; the way back leads to the house.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/base/SceneIds.h"
#include "game/hygiene/Teeth.h"
#include "game/needs/WCManager.h"
#include "tests/game/feeding/CareHouse.h"

namespace {

class TeethTest : public care_test::CareHouse {
protected:
  void SetUp() override { startHouse({.room = 2, .wc = 60}); }
  void toTeeth() {
    tapObject("solja");
    game.step(2);
    ASSERT_EQ(game.world().activeSceneIndex(), game::scenes::kTeethSceneIndex);
  }
  engine::Animator& paste() const { return *object("Pasta").getComponent<engine::Animator>(); }
  engine::Animator& pet() const { return *object("Character").getComponent<engine::Animator>(); }
  // The screen point that puts the brush's head on the mouth.
  engine::Vec2 brushInMouth() const { return screenOf(object("Usta").transform().position() - engine::Vec3{0, 1.3f, 0}); }
};

TEST_F(TeethTest, TheMugDoesNothingWhileThePetIsOnTheToiletOrBehindAPanel) {
  game.wc().numberTwo = true;
  tapObject("solja");
  game.step(2);
  EXPECT_EQ(game.world().activeSceneIndex(), 1);
  game.wc().numberTwo = false;
  room().QuitPanel->setActive(true);
  object("solja").getComponent<game::solja>()->onPointerDown({});
  game.step(2);
  EXPECT_EQ(game.world().activeSceneIndex(), 1);
}

TEST_F(TeethTest, TheBrushFrothsThePasteInTheMouthAndGlidesHomeAfterThirtyPercent) {
  toTeeth();
  engine::GameObject& brush = object("Cetkica");
  const engine::Vec3 home = brush.transform().position();
  press("Cetkica");
  EXPECT_EQ(pet().currentStateName(), "brush start");
  game.run(0.3f, 0.02f);  // picked up
  dragTo(brushInMouth(), 6);
  game.run(1.f, 0.02f);
  EXPECT_EQ(paste().currentStateName(), "start iddle");
  dragTo(screenOf(home + engine::Vec3{-3, 4, 0}), 3);
  game.step(2);
  EXPECT_EQ(paste().currentStateName(), "end");

  const engine::Vec3 let = brush.transform().position();
  release();
  float farthest = 0;
  for (int i = 0; i < 400 && brush.transform().position() != home; ++i) {
    farthest = engine::Vec3::distance(let, brush.transform().position()) / engine::Vec3::distance(let, home);
    game.step(1, 0.02f);
  }
  EXPECT_LE(farthest, 0.31f);
  EXPECT_EQ(brush.transform().position(), home);
  EXPECT_EQ(pet().currentStateName(), "1_Idle") << "tokraj ends the brushing look";
}

TEST_F(TeethTest, LeavingTheMouthBeforeTheFrothIsUpSettlesItWithoutTheEnd) {
  toTeeth();
  press("Cetkica");
  dragTo(brushInMouth(), 3);
  game.step(2);
  ASSERT_EQ(paste().currentStateName(), "start");
  dragTo(screenOf(object("Cetkica").transform().position() + engine::Vec3{3, 3, 0}), 2);
  game.step(2);
  EXPECT_EQ(paste().currentStateName(), "iddle pasta");
}

TEST_F(TeethTest, DoneTakesThePetBackToTheHouse) {
  toTeeth();
  game.click("BackToHouse");
  game.step(2);
  EXPECT_EQ(game.world().activeSceneIndex(), 1);
  EXPECT_NE(game.world().findAny("Fridge"), nullptr);
}

}  // namespace
