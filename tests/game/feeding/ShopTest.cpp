// The supermarket: its pages in a ring, how a page lays its foods on the shelves (the lone food
// in the middle, each shelf bounded by its own slots, the potions page's empty slots, blank tags
// on an empty shelf), buying for coins into the cart, and the fridge that leads there.

#include <string>
#include <vector>

#include "engine/render/QuadRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Material.h"
#include "tests/game/feeding/CareHouse.h"
#include "game/data/InventoryManager.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/feeding/BuyFood.h"
#include "game/feeding/FoodShelfManager.h"

namespace {

using Row = std::vector<std::string>;

// Pages of the test catalogue: fruits 0 (two on the top shelf, one below), vegetables 1 (four
// for the top shelf), meals 2 (none), fast-food 3, desserts 4, drinks 5, potions 6.
class ShopTest : public care_test::CareHouse {
protected:
  void SetUp() override {
    useCatalogue(PC_FIXTURES_DIR "/catalogue/shop.json");
    startHouse();
  }
  game::FoodShelfManager& shop() const { return *game::Managers::FoodShelf(); }
  // What a shelf shows, left to right: the food's identifier, or "-".
  Row shelf(const std::vector<engine::GameObject*>& slots) const {
    Row shown;
    for (const engine::GameObject* slot : slots) shown.push_back(pictured(*slot) ? pictureId(*slot) : "-");
    return shown;
  }
  std::string label(std::string_view name) const { return object(name).getComponent<engine::TextLabel>()->text(); }
  void openShop() {
    room().goToSupermarket();
    game.step(1);
  }
  void turnTo(int page) {
    while (shop().foodTypeIndex() != page) shop().NextShelf();
  }
};

TEST_F(ShopTest, ArrowsPageThroughTheCategoriesInARingBothWays) {
  EXPECT_EQ(label("FoodTypeDisplay"), "Fruits") << "page 0 is laid out at start";
  openShop();
  game.click("PreviousShelf");
  EXPECT_EQ(shop().foodTypeIndex(), 6);
  EXPECT_EQ(label("FoodTypeDisplay"), "Potions");
  game.click("NextShelf");
  EXPECT_EQ(shop().foodTypeIndex(), 0);
  for (const char* title : {"Vegetables", "Meals", "Fast Food", "Desserts"}) {
    game.click("NextShelf");
    EXPECT_EQ(label("FoodTypeDisplay"), title);
  }
  EXPECT_EQ(clipOf(shop()._Global), "click");
}

TEST_F(ShopTest, AShelfShowsItsFoodsTheLoneOneInTheMiddleAndTheLastFoodsTags) {
  EXPECT_EQ(shelf(shop().foodShelf1), (Row{"food-fruits-1-Apple", "food-fruits-2-Pear", "-"}));
  EXPECT_EQ(shelf(shop().foodShelf2), (Row{"-", "food-fruits-3-Melon", "-"}));
  EXPECT_EQ(shelf(shop().foodShelf3), (Row{"-", "-", "-"}));
  EXPECT_EQ(label("shelf1Price"), "4") << "the pear, later in the list than the apple";
  EXPECT_EQ(label("shelf1Restors"), "+9%");
  EXPECT_EQ(label("shelf2Price"), "8");
  EXPECT_EQ(label("shelf2Restors"), "+18%");
}

TEST_F(ShopTest, AShelfHoldsOnlyWhatItsSlotsHoldAndAnEmptyShelfShowsBlankTags) {
  engine::Log::clear();
  shop().NextShelf();  // four vegetables, all for the top shelf
  EXPECT_EQ(shelf(shop().foodShelf1),
            (Row{"food-vegetables-1-Carrot", "food-vegetables-2-Tomato", "food-vegetables-3-Leek"}));
  EXPECT_EQ(shelf(shop().foodShelf2), (Row{"-", "-", "-"}));
  EXPECT_EQ(shelf(shop().foodShelf3), (Row{"-", "-", "-"}));
  EXPECT_EQ(engine::Log::count("!!! THERE IS MORE FOOD THEN CAN FIT ON SHELFS !!!"), 1u);
  EXPECT_EQ(engine::Log::count("_food.Count: 4"), 1u);
  EXPECT_EQ(label("shelf2Price"), "") << "not the fruit page's melon";
  EXPECT_EQ(label("shelf2Restors"), "");

  shop().NextShelf();  // no meals at all
  EXPECT_EQ(label("FoodTypeDisplay"), "Meals");
  for (const char* tag : {"shelf1Price", "shelf1Restors", "shelf3Price", "shelf3Restors"}) EXPECT_EQ(label(tag), "") << tag;
}

TEST_F(ShopTest, ThePotionsPageHidesItsTagsAndKeepsItsMaskedSlotsEmpty) {
  turnTo(6);
  EXPECT_EQ(shelf(shop().foodShelf1), (Row{"-", "food-potions-1-Energy-Potion", "-"}));
  EXPECT_EQ(shelf(shop().foodShelf2), (Row{"food-potions-3-Max-Potion", "-", "-"}))
      << "the hungry potion's slot is masked, and the max potion is not moved into it";
  EXPECT_EQ(shelf(shop().foodShelf3), (Row{"-", "food-potions-7-Strawberry-Juice", "-"}));
  for (const char* holder : {"ShelfPrice1", "ShelfPrice2", "ShelfPrice3", "ShelfRestor1", "ShelfRestor2", "ShelfRestor3"})
    EXPECT_FALSE(object(holder).activeSelf()) << holder;
  const auto* wall = object("Background").getComponent<engine::QuadRenderer>();
  EXPECT_EQ(wall->material(), engine::Resources::material("Potions"));

  shop().NextShelf();
  EXPECT_TRUE(object("ShelfPrice2").activeSelf());
  EXPECT_EQ(wall->material(), engine::Resources::material("BackStandard"));
}

TEST_F(ShopTest, BuyingTheLoneMiddleFoodWithExactlyItsPriceFillsTheCart) {
  coins().value = 8;
  openShop();
  tapObject("Shelf2Slot2");
  EXPECT_EQ(coins().value, 0);
  EXPECT_EQ(game::Managers::Inventory()->GetItemCount("food-fruits-3-Melon"), 1);
  ASSERT_EQ(shop().foodInCart.size(), 1u);
  EXPECT_EQ(pictureId(*shop().foodInCart[0]), "food-fruits-3-Melon");
  const auto* slot2 = object("Shelf2Slot2").getComponent<game::BuyFood>();
  EXPECT_EQ(clipOf(slot2->GlobalSource), "purchase");

  // The copy drops into the cart and waits there until the kitchen is entered.
  game.run(1.f, 0.02f);
  const engine::Vec3 cart = object("Cart").transform().position();
  EXPECT_LT(engine::Vec3::distance(shop().foodInCart[0]->transform().position(), cart), 1.2f);
  game.click("BackToKitchen");
  game.step(1);
  EXPECT_TRUE(shop().foodInCart.empty());
  EXPECT_EQ(game.world().findAny("FoodInCart"), nullptr);
}

TEST_F(ShopTest, TooFewCoinsOrAnEmptySlotBuyNothing) {
  coins().value = 7;
  openShop();
  tapObject("Shelf2Slot2");  // the melon costs 8
  EXPECT_EQ(coins().value, 7);
  EXPECT_EQ(game::Managers::Inventory()->GetItemCount("food-fruits-3-Melon"), 0);
  EXPECT_TRUE(shop().foodInCart.empty());
  EXPECT_EQ(clipOf(object("Shelf2Slot2").getComponent<game::BuyFood>()->GlobalSource), "refusal");

  tapObject("Shelf3Slot1");
  EXPECT_EQ(coins().value, 7);
}

TEST_F(ShopTest, TheFridgeOpensTheShopAndIsOutOfReachUnderIt) {
  EXPECT_EQ(room().Kitchen->activeInHierarchy(), true);
  room().OpenPause = true;
  tapObject("Fridge");
  EXPECT_FALSE(shown(room().Supermarket)) << "not while the house is paused";
  room().OpenPause = false;
  tapObject("Fridge");
  EXPECT_TRUE(shown(room().Supermarket));
  EXPECT_EQ(clipOf(object("Fridge").getComponent<engine::AudioSource>()), "fridge_open");
  game.step(1);
  EXPECT_FALSE(object("Fridge").getComponent<engine::BoxCollider>()->enabled());
  game.click("BackToKitchen");
  game.step(1);
  EXPECT_TRUE(object("Fridge").getComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
