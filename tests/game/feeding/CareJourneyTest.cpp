// A new player's first meal, on the real house: from the kitchen through the fridge into the
// shop, three foods bought, two fed to a hungry pet by dragging them to its mouth, and the third
// still there after a restart.

#include <string>

#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/feeding/FoodShelfManager.h"
#include "tests/game/feeding/CareHouse.h"

namespace {

class CareJourneyTest : public care_test::CareHouse {
protected:
  game::InventoryManager& inventory() const { return *game::Managers::Inventory(); }
  void feedFrom(int place) {
    press(inventory().foodContainers[size_t(place)].container->name());
    dragTo(screenOf(*room().eatCollider));
    release();
    game.run(0.3f, 0.02f);
  }
};

TEST_F(CareJourneyTest, FromTheFridgeToAFedPetAndTheLastFoodKeptOverARestart) {
  startHouse({.room = 1, .eat = 30, .coins = 20});
  game.eat().value = 30;

  tapObject("Fridge");
  ASSERT_TRUE(shown(room().Supermarket));
  // Page 0 is the fruit: an apple and a banana from the top shelf, a pear after it.
  for (const char* slot : {"Shelf1Slot1", "Shelf1Slot2", "Shelf1Slot3"}) tapObject(slot);
  EXPECT_EQ(coins().value, 20 - 3 * 3);
  EXPECT_EQ(game::Managers::FoodShelf()->foodInCart.size(), 3u);
  game.click("BackToKitchen");
  game.step(2);
  ASSERT_TRUE(shown(room().Kitchen));
  EXPECT_TRUE(game::Managers::FoodShelf()->foodInCart.empty());

  const float xp = game::Managers::Level()->xp();
  feedFrom(0);
  feedFrom(0);
  game.run(3, 0.1f);
  EXPECT_GE(game.eat().value, 30 + 2 * 8 - 1) << "two fruits of 8, less what fell meanwhile";
  EXPECT_GE(game::Managers::Level()->xp() - xp, 16.f);
  EXPECT_EQ(inventory().GetItemList().size(), 1u);
  EXPECT_EQ(game.prefs().getString("_items"), "food-fruits-3-Pear*1*");

  game.world().postQuit();
  game.step(1);
  {
    support::HeadlessGame again(&game.prefs());
    again.load("MainScene");
    again.run(0.2f, 0.02f);
    const engine::GameObject& place = *game::Managers::Inventory()->foodContainers[0].container;
    ASSERT_TRUE(pictured(place)) << "the kitchen reopens with the third food on show";
    EXPECT_EQ(pictureId(place), "food-fruits-3-Pear");
    EXPECT_EQ(again.textOf("PrviText"), "1");
  }
}

}  // namespace
