// Feeding in the kitchen: a food of the row dragged to the pet's mouth and let go there is eaten
// once, when the pet has room for it; potions fill their meters; elsewhere, or refused, the food
// glides back a short way and jumps home. Touching the mouth makes the pet duck and then fall.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/feeding/DragFood.h"
#include "game/feeding/EatFood.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "tests/game/feeding/CareHouse.h"

namespace {

const std::string kApple = "food-fruits-1-Apple";  // restores 8

class FeedingTest : public care_test::CareHouse {
protected:
  // The meters are set once the house runs: their falling routines take a point at start.
  void startWith(const std::string& items, const care_test::SavedPet& pet = {}) {
    game.prefs().setString("_items", items);
    startHouse(pet);
    game.eat().value = pet.eat;
    game.play().value = pet.play;
    game.sleep().value = pet.sleep;
    game.wc().value = pet.wc;
  }
  game::InventoryManager& inventory() const { return *game::Managers::Inventory(); }
  engine::GameObject& food(int place = 0) const { return *inventory().foodContainers[size_t(place)].container; }
  engine::Vec2 mouth() const { return screenOf(*room().eatCollider); }
  // Picks up the food of a place and lets it go over the mouth, or wherever `to` says.
  void feed(int place, std::optional<engine::Vec2> to = {}) {
    press(food(place).name());
    dragTo(to ? *to : mouth());
    release();
  }
};

TEST_F(FeedingTest, AFoodLetGoInTheMouthIsEatenOnceAndTheRowRefills) {
  startWith(kApple + "*2*", {.eat = 50});
  const float xp = game::Managers::Level()->xp();
  feed(0);
  EXPECT_EQ(petState(), "Eat Second");
  EXPECT_FALSE(pictured(food(0))) << "eaten";
  game.run(0.3f, 0.02f);  // many physics steps with the food still in the mouth
  EXPECT_FLOAT_EQ(game.eat().incValue, 8) << "one apple's worth, however long it stayed";
  EXPECT_TRUE(pictured(food(0))) << "the row shows the second apple";
  EXPECT_EQ(food(0).transform().position(), food(0).getComponent<game::DragFood>()->_startPosition);
  EXPECT_FALSE(shown(room().eatCollider)) << "the mouth closes again... in the kitchen it stays offered";
  game.run(10, 0.1f);
  EXPECT_GE(game.eat().value, 50 + 9 - 1 - 1) << "nine rising steps, less what fell meanwhile";
  EXPECT_GT(game::Managers::Level()->xp(), xp);
  EXPECT_EQ(game.prefs().getString("_items"), kApple + "*1*");
}

TEST_F(FeedingTest, AFullPetRefusesAndTheFoodGlidesAShortWayThenJumpsHome) {
  startWith(kApple + "*1*", {.eat = 95});
  press(food(0).name());
  EXPECT_EQ(petState(), "NoEat");
  dragTo(mouth());
  release();
  game.run(0.15f, 0.02f);
  EXPECT_EQ(petState(), "NoLag");
  EXPECT_TRUE(pictured(food(0))) << "not eaten at 95";
  EXPECT_EQ(game.prefs().getString("_items"), kApple + "*1*");
}

TEST_F(FeedingTest, TheGlideBackCoversThirtyPercentThenSnapsAndATapSnapsAtOnce) {
  startWith(kApple + "*1*");
  const engine::Vec3 home = food(0).transform().position();
  const engine::Vec2 away = screenOf(home + engine::Vec3{0, 5, 0});
  feed(0, away);
  const engine::Vec3 let = food(0).transform().position();
  game.run(0.2f, 0.02f);  // the eating window; the glide starts at its end
  std::vector<float> path;
  for (int i = 0; i < 400 && food(0).transform().position() != home; ++i) {
    path.push_back((let.y - food(0).transform().position().y) / (let.y - home.y));
    game.step(1, 0.02f);
  }
  ASSERT_FALSE(path.empty());
  EXPECT_LE(path.back(), 0.31f) << "never beyond 30 % before the jump";
  EXPECT_EQ(food(0).transform().position(), home);

  // Pressed and let go where it rests: no distance to divide by, it just stays home.
  tapObject(food(0).name());
  game.run(0.3f, 0.02f);
  EXPECT_EQ(food(0).transform().position(), home);
}

struct PotionCase {
  const char* name;
  std::string food;
  care_test::SavedPet pet;
  bool eaten;
  float eat, play, sleep, wc;  // after, when eaten
};
void PrintTo(const PotionCase& c, std::ostream* os) { *os << c.name; }

class PotionTest : public FeedingTest, public ::testing::WithParamInterface<PotionCase> {};

TEST_P(PotionTest, EachPotionFillsItsMetersOnlyWhenThereIsRoom) {
  const PotionCase& c = GetParam();
  startWith(c.food + "*1*", c.pet);
  feed(0);
  game.step(1);  // the mouth looks at the food on the next physics step
  EXPECT_EQ(!pictured(food(0)), c.eaten);
  if (!c.eaten) return;
  EXPECT_GE(game.eat().value, c.eat);
  EXPECT_GE(game.play().value, c.play);
  EXPECT_GE(game.sleep().value, c.sleep);
  EXPECT_GE(game.wc().value, c.wc);
}

INSTANTIATE_TEST_SUITE_P(
    Potions, PotionTest,
    ::testing::Values(
        PotionCase{"MaxAtAllHundred", "food-potions-3-Max-Potion", {.eat = 100, .play = 100, .sleep = 100, .wc = 100}, false},
        PotionCase{"MaxWithOneAt99", "food-potions-3-Max-Potion", {.eat = 100, .play = 99, .sleep = 100, .wc = 100}, true,
                   99, 99, 99, 99},
        PotionCase{"HungryAt96", "food-potions-2-Hungry-Potion", {.eat = 96}, false},
        PotionCase{"HungryAt90", "food-potions-2-Hungry-Potion", {.eat = 90}, true, 99, 0, 0, 0},
        PotionCase{"EnergyAt100", "food-potions-1-Energy-Potion", {.play = 100}, false},
        PotionCase{"SleepAt50", "food-potions-4-Sleep-Potion", {.sleep = 50}, true, 0, 0, 99, 0},
        PotionCase{"DrinkHungryButRested", "food-drinks-3-Milk", {.eat = 50, .sleep = 96}, true, 50, 0, 0, 0},
        PotionCase{"DrinkFullAndRested", "food-drinks-3-Milk", {.eat = 96, .sleep = 96}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedingTest, EveryFourthAcceptedTouchOfTheMouthKnocksThePetOver) {
  startWith("");
  game::EatFood& eat = *room().eatCollider->getComponent<game::EatFood>();
  std::vector<std::string> reactions;
  for (int touch = 0; touch < 5; ++touch) {
    tapObject("eatCollider");
    reactions.push_back(petState());
    if (touch == 0) {
      tapObject("eatCollider");  // within the cool-down: ignored
      EXPECT_EQ(eat._hitCNT, 1);
    }
    game.run(4.1f, 0.1f);
    game.animator().Play("1_Idle");
  }
  EXPECT_EQ(reactions, (std::vector<std::string>{"HeadTouch", "HeadTouch", "HeadTouch", "Fall", "HeadTouch"}));
}

TEST_F(FeedingTest, AFreshPetFedForTheFirstTimeGetsItsNeedsAsFloats) {
  game.prefs().setString("_items", kApple + "*1*");
  game.load("MainScene");
  game.run(0.2f, 0.02f);
  game.sleep().value = 20;
  ASSERT_FALSE(game.prefs().hasKey("firstLaunch"));
  room().goToKitchen();
  game.step(1);
  feed(0);
  EXPECT_FLOAT_EQ(game.animator().GetFloat("Spavaj"), 1) << "the sleep meter leaves it alone at exactly 20";
}

}  // namespace
