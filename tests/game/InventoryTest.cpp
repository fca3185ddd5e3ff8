// The inventory of bought food: counts by kind in the order kinds were added, the stored
// string, the kitchen row built by the real main-scene builder, its paging, and a damaged
// stored string that loses only its bad entries.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/data/InventoryManager.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

using game::InventoryManager;
using Kinds = std::vector<std::string>;

// A kind's identifier is "food-", a category, a number and a name. Category and name may both
// contain hyphens, as in fast-food and Max-Potion, so the number is what marks where the category
// ends; the category also names the picture's folder.
const std::string kApple = "food-fruits-1-Apple";
const std::string kCoffee = "food-drinks-1-Coffee";
const std::string kBurger = "food-fast-food-2-Burger";
const std::string kPotion = "food-potions-3-Max-Potion";
const std::string kSoup = "food-meals-4-Soup";

// Runs the real main scene on a small catalogue in a temporary folder. The store belongs to the
// fixture and not to the game, so it survives a restart and lets a test compare what was saved
// with what the next run loads.
class InventoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    assets_.copyFrom(PC_FIXTURES_DIR "/catalogue/small.json", "Items.json");
    assets_.copyFrom(PC_ASSETS_DIR "/tuning/needs.json", "tuning/needs.json");
    assets_.copyFrom(PC_ASSETS_DIR "/sound/click.json", "sound/click.json");
  }

  // The house on the small catalogue, with the stored inventory loaded.
  InventoryManager& start() {
    // The old house is gone before the new one is built on the same store, which makes a second
    // call to start() a restart. A manager reference from an earlier call must not be used after
    // it.
    game_.reset();
    game_.emplace(store_.get());
    engine::Resources::setAssetRoot(assets_.path());
    engine::Log::setEcho(false);
    game_->load("MainScene");
    return *game::Managers::Inventory();
  }
  InventoryManager& startWith(const std::string& stored) {
    // Written before start(), since the stored string is read while the house loads. It replaces
    // whatever an earlier run in the same test had saved.
    store_->setString("_items", stored);
    return start();
  }

  // AddItem takes no amount and adds one unit per call, hence the loop.
  static void add(InventoryManager& inventory, const std::string& kind, int units) {
    for (int i = 0; i < units; ++i) inventory.AddItem(kind);
  }
  // What each of the three places shows: the food's identifier and caption, or "-".
  std::vector<std::string> row(const InventoryManager& inventory) const {
    std::vector<std::string> shown;
    for (const game::FoodContainer& place : inventory.foodContainers) {
      const auto* sprite = place.container->getComponent<engine::SpriteRenderer>();
      const std::string& name = sprite->spriteName();
      // An enabled sprite marks a place in use. The folder is cut off the sprite's path, so
      // "Textures/food/potions/food-potions-3-Max-Potion" with the caption 3 gives
      // "food-potions-3-Max-Potion x3". Without a slash rfind returns npos, and npos + 1 is 0,
      // which keeps the whole name.
      shown.push_back(sprite->enabled() ? name.substr(name.rfind('/') + 1) + " x" + place.count->text() : "-");
    }
    return shown;
  }
  std::string stored() const { return store_->getString("_items"); }
  // The row and its arrows show with the kitchen.
  void enterKitchen() {
    game::RoomManager& room = *game::Managers::Room();
    // The groups are switched directly instead of through goToKitchen(), so no room-change code
    // touches the row and the test decides when it is filled.
    room.livingRoom->setActive(false);
    room.Kitchen->setActive(true);
  }

  // Outlives game_, which holds a raw pointer to it, because members are destroyed in reverse
  // order of declaration.
  std::unique_ptr<engine::Prefs> store_ = engine::Prefs::inMemory();
  support::TempDir assets_;
  std::optional<support::HeadlessGame> game_;
};

TEST_F(InventoryTest, AnEmptyInventoryShowsNothingAndSavesTheEmptyString) {
  InventoryManager& inventory = start();
  EXPECT_TRUE(inventory.GetItemList().empty());
  EXPECT_EQ(inventory.status(), game::ManagerStatus::Started);
  inventory.InstantiateItem();
  EXPECT_EQ(row(inventory), (Kinds{"-", "-", "-"}));
  // The key is checked as well, because the text alone does not prove that anything was written.
  EXPECT_TRUE(store_->hasKey("_items"));
  EXPECT_EQ(stored(), "");
}

// Each entry is written as name*count*, with a star after the last one too. Asking for the count
// of a kind that was never added gives 0.
TEST_F(InventoryTest, KindsAreSavedInTheOrderTheyWereAdded) {
  InventoryManager& inventory = start();
  add(inventory, kApple, 2);
  add(inventory, kCoffee, 1);
  inventory.Save();
  EXPECT_EQ(stored(), "food-fruits-1-Apple*2*food-drinks-1-Coffee*1*");
  EXPECT_EQ(inventory.GetItemCount(kApple), 2);
  EXPECT_EQ(inventory.GetItemCount(kPotion), 0);
}

TEST_F(InventoryTest, AUnitOnShowLeavesItsCountAndComesBackWhenTheRowIsCleared) {
  InventoryManager& inventory = startWith("food-potions-3-Max-Potion*3*");
  inventory.InstantiateItem();
  EXPECT_EQ(row(inventory), (Kinds{"food-potions-3-Max-Potion x3", "-", "-"}));
  EXPECT_EQ(inventory.foodContainers[0].container->getComponent<engine::SpriteRenderer>()->spriteName(),
            "Textures/food/potions/food-potions-3-Max-Potion");
  // Of the three potions one is on show, so the count drops to 2, while the caption and the stored
  // string go on saying 3. Code that needs the number owned must add the unit on show to
  // GetItemCount().
  EXPECT_EQ(inventory.GetItemCount(kPotion), 2);
  EXPECT_EQ(stored(), "food-potions-3-Max-Potion*3*") << "the unit on show is still owned";
  inventory.HideFoodContainers();
  EXPECT_EQ(inventory.GetItemCount(kPotion), 3);
  EXPECT_EQ(row(inventory), (Kinds{"-", "-", "-"}));
}

// Whatever the row shows when the game stops, a restart finds exactly the units bought.
TEST_F(InventoryTest, ARestartNeitherLosesNorMakesAUnit) {
  // The hardest case for saving: the only burger is on show, so its count is 0, yet it must be
  // stored as 1.
  InventoryManager& inventory = startWith("food-fast-food-2-Burger*1*");
  inventory.InstantiateItem();
  EXPECT_EQ(row(inventory), (Kinds{"food-fast-food-2-Burger x1", "-", "-"}));
  EXPECT_EQ(stored(), "food-fast-food-2-Burger*1*");
  EXPECT_EQ(start().GetItemCount(kBurger), 1);

  // Three apples and a coffee bought, the kitchen visited, the living room entered, quit.
  InventoryManager& shopper = start();
  add(shopper, kApple, 3);
  add(shopper, kCoffee, 1);
  // Clearing the row first returns the units on show to their counts, so DeleteItems then judges
  // full counts when it drops the kinds with none left. InstantiateItem fills the row again from
  // what remains.
  shopper.HideFoodContainers();
  shopper.DeleteItems();
  shopper.InstantiateItem();
  game::Managers::Room()->goToLivingRoom();
  shopper.Save();
  // Three apples are stored as 3 whether or not one of them was in the row when the player left
  // the kitchen.
  EXPECT_EQ(stored(), "food-fast-food-2-Burger*1*food-fruits-1-Apple*3*food-drinks-1-Coffee*1*");
  InventoryManager& again = start();
  EXPECT_EQ(again.GetItemCount(kApple), 3);
  EXPECT_EQ(again.GetItemCount(kCoffee), 1);

  // A kind paged past with none left is not written, so it cannot come back as one.
  again.RemoveItem(kBurger);
  again.Save();
  EXPECT_EQ(start().GetItemCount(kBurger), 0);
  // An older save's "0" meant a unit on show: it still loads as that unit.
  EXPECT_EQ(startWith("food-fast-food-2-Burger*0*").GetItemCount(kBurger), 1);
}

TEST_F(InventoryTest, EmptyPicturesShowTheCountZero) {
  InventoryManager& inventory = startWith("food-drinks-1-Coffee*4*");
  inventory.InstantiateItem();
  // A frame passes before the captions are read from the scene by object name, here and after the
  // row is cleared.
  game_->step(1);
  EXPECT_EQ(game_->textOf("PrviText"), "4");
  EXPECT_EQ(game_->textOf("DrugiText"), "0");
  inventory.HideFoodContainers();
  game_->step(1);
  EXPECT_EQ(game_->textOf("PrviText"), "0");
}

// The result of RemoveItem says whether the kind is known, not whether a unit was taken: the
// second removal of the coffee finds 0 left and still returns true. The kind stays in the list
// until DeleteItems drops it.
TEST_F(InventoryTest, RemovingAnAbsentKindChangesNothing) {
  InventoryManager& inventory = startWith("food-drinks-1-Coffee*1*");
  EXPECT_FALSE(inventory.RemoveItem(kApple));
  EXPECT_EQ(inventory.GetItemList(), Kinds{kCoffee});
  EXPECT_TRUE(inventory.RemoveItem(kCoffee));
  EXPECT_TRUE(inventory.RemoveItem(kCoffee));  // stays at 0, and stays a kind
  EXPECT_EQ(inventory.GetItemCount(kCoffee), 0);
  EXPECT_EQ(inventory.GetItemList(), Kinds{kCoffee});
}

// Freed slots are reused last in, first out, and the list follows slot order. Apple, Coffee,
// Burger and Soup hold slots 0 to 3; DeleteItems frees 1 and then 3. Potion therefore takes slot
// 3, and Coffee, added again, returns to slot 1, between Apple and Burger. The order of kinds is
// thus the order of adding only while no kind has been deleted.
TEST_F(InventoryTest, ANewKindTakesTheMostRecentlyFreedSlot) {
  InventoryManager& inventory = startWith("food-fruits-1-Apple*1*food-drinks-1-Coffee*1*"
                                          "food-fast-food-2-Burger*1*food-meals-4-Soup*1*");
  inventory.RemoveItem(kCoffee);
  inventory.RemoveItem(kSoup);
  inventory.DeleteItems();
  EXPECT_EQ(inventory.GetItemList(), (Kinds{kApple, kBurger}));
  inventory.AddItem(kPotion);
  EXPECT_EQ(inventory.GetItemList(), (Kinds{kApple, kBurger, kPotion})) << "Soup's slot, freed last";
  inventory.AddItem(kCoffee);
  EXPECT_EQ(inventory.GetItemList(), (Kinds{kApple, kCoffee, kBurger, kPotion}));
}

// One unit of each kind, so a kind on show has a count of 0 and a lost or doubled unit would show
// up in the sum.
const char* const kFiveKinds = "food-fruits-1-Apple*1*food-drinks-1-Coffee*1*food-fast-food-2-Burger*1*"
                               "food-potions-3-Max-Potion*1*food-meals-4-Soup*1*";

// _moveIndex is the first kind shown in a window of three. With five kinds it runs from 0 to 2,
// since 2 + 3 reaches the end; a step right from 2 wraps to 0, and a step left from 0 wraps to 2.
TEST_F(InventoryTest, WithFiveKindsTheArrowsTurnPagesAndWrapAround) {
  InventoryManager& inventory = startWith(kFiveKinds);
  enterKitchen();
  inventory.InstantiateItem();
  EXPECT_EQ(row(inventory), (Kinds{kApple + " x1", kCoffee + " x1", kBurger + " x1"}));

  // Cleared so that the count below covers this one move and not the loading before it.
  engine::Log::clear();
  inventory.MoveFoodRight();
  EXPECT_EQ(inventory._moveIndex, 1);
  EXPECT_EQ(engine::Log::count("radiNesto"), 1u);
  inventory.MoveFoodRight();
  EXPECT_EQ(inventory._moveIndex, 2);
  EXPECT_EQ(row(inventory), (Kinds{kBurger + " x1", kPotion + " x1", kSoup + " x1"}));
  inventory.MoveFoodRight();
  EXPECT_EQ(inventory._moveIndex, 0);
  EXPECT_EQ(row(inventory), (Kinds{kApple + " x1", kCoffee + " x1", kBurger + " x1"}));

  // Pressed as a button this time, which needs the kitchen active; the calls above went straight
  // to the manager.
  game_->click("MoveFoodLeft");
  EXPECT_EQ(inventory._moveIndex, 2);
  EXPECT_EQ(row(inventory), (Kinds{kBurger + " x1", kPotion + " x1", kSoup + " x1"}));
  // Every unit is counted or on show, never both and never lost.
  int units = 0;
  for (const std::string& kind : inventory.GetItemList()) units += inventory.GetItemCount(kind);
  // Five units are owned and three are on show, which leaves 2 in the counts. Turning a page has
  // to return the old units before taking new ones, or this sum would drift.
  EXPECT_EQ(units, 2);
}

// Two kinds fit into the three places, so there is no page to turn and _moveIndex stays 0. The
// press still rebuilds the row, which is how a coffee bought meanwhile reaches the caption: x2
// after the first arrow, x3 after the second.
TEST_F(InventoryTest, WithTwoKindsTheArrowsOnlyRefreshTheRow) {
  InventoryManager& inventory = startWith("food-fruits-1-Apple*2*food-drinks-1-Coffee*1*");
  enterKitchen();
  inventory.InstantiateItem();
  int coffees = 1;
  for (const char* arrow : {"MoveFoodRight", "MoveFoodLeft"}) {
    inventory.AddItem(kCoffee);  // bought while the row shows the older count
    game_->click(arrow);
    EXPECT_EQ(inventory._moveIndex, 0) << arrow;
    // The increment inside the macro is sound because EXPECT_EQ evaluates each argument once.
    EXPECT_EQ(row(inventory), (Kinds{kApple + " x2", kCoffee + " x" + std::to_string(++coffees), "-"})) << arrow;
  }
  // No Save() is called here: refreshing the row has already written the new counts.
  EXPECT_EQ(stored(), "food-fruits-1-Apple*2*food-drinks-1-Coffee*3*");
}

TEST_F(InventoryTest, AnEatenFoodIsReplacedWhenTheRowRefills) {
  InventoryManager& inventory = startWith("food-fruits-1-Apple*1*food-drinks-1-Coffee*2*");
  inventory.InstantiateItem();
  // A disabled sprite is how a place tells the manager that its food was eaten. The apple's only
  // unit was the one on show, so nothing goes back to its count and the kind disappears at the
  // refill. Coffee moves up to the first place with both units.
  inventory.foodContainers[0].container->getComponent<engine::SpriteRenderer>()->setEnabled(false);  // eaten
  inventory.FillEmptySlots();
  EXPECT_EQ(inventory.GetItemList(), Kinds{kCoffee});
  EXPECT_EQ(row(inventory), (Kinds{kCoffee + " x2", "-", "-"}));
}

// The first name has no number to end its category, and the second carries path separators.
// Neither may become a picture path, so no unit goes on show and the counts stay at the full 2 and
// 1.
TEST_F(InventoryTest, AKindWithoutAPicturePathStaysCounted) {
  InventoryManager& inventory = startWith("food-no-digits*2*food-meals-4-../../x*1*");
  inventory.InstantiateItem();
  EXPECT_EQ(row(inventory), (Kinds{"-", "-", "-"}));
  EXPECT_EQ(inventory.GetItemCount("food-no-digits"), 2);
  EXPECT_EQ(inventory.GetItemCount("food-meals-4-../../x"), 1);
  EXPECT_TRUE(engine::Log::contains("\"food-no-digits\" names no food category"));
}

// --- a damaged stored string -----------------------------------------------------------------

struct DamagedCase {
  // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* stored;
  const char* kept;  // the stored form after loading and saving again
  // Words expected in exactly one log line, or null when loading must log nothing about the
  // inventory.
  const char* logged;
};
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

// Entries are pairs split at the stars, so a bad count costs its own pair and reading goes on with
// the next. A count must be plain digits that fit an int: a space, a sign, a fraction or
// 99999999999 is refused. A repeated kind keeps its first position and the counts are added, 2 + 3
// = 5; two zeros give 2, because each 0 loads as one unit. A line break in a count is logged as
// \x0a, which keeps the message on one line.
const DamagedCase kDamaged[] = {
    {"CountNotANumber", "food-a-1-A*x*food-b-1-B*2*", "food-b-1-B*2*", "\"food-a-1-A\" has a damaged count \"x\""},
    {"CountWithSpace", "food-a-1-A* 2*food-b-1-B*2*", "food-b-1-B*2*", "has a damaged count \" 2\""},
    {"CountWithPlus", "food-a-1-A*+2*", "", "has a damaged count \"+2\""},
    {"CountWithFraction", "food-a-1-A*1.5*food-b-1-B*1*", "food-b-1-B*1*", "has a damaged count \"1.5\""},
    {"NegativeCount", "food-a-1-A*-2*food-b-1-B*1*", "food-b-1-B*1*", "has a damaged count \"-2\""},
    {"CountBeyond32Bits", "food-a-1-A*99999999999*food-b-1-B*1*", "food-b-1-B*1*", "has a damaged count"},
    {"EmptyCount", "food-a-1-A**food-b-1-B*1*", "food-b-1-B*1*", "\"food-a-1-A\" has no count"},
    {"LastCountMissing", "food-a-1-A*2*food-b-1-B", "food-a-1-A*2*", "\"food-b-1-B\" has no count"},
    {"LastCountEmpty", "food-a-1-A*2*food-b-1-B*", "food-a-1-A*2*", "\"food-b-1-B\" has no count"},
    {"NoName", "*3*food-b-1-B*1*", "food-b-1-B*1*", "a count without a food name"},
    {"KindTwice", "food-a-1-A*2*food-b-1-B*1*food-a-1-A*3*", "food-a-1-A*5*food-b-1-B*1*",
     "\"food-a-1-A\" is stored twice; counts merged"},
    {"KindTwiceOnShow", "food-a-1-A*0*food-a-1-A*0*", "food-a-1-A*2*", "is stored twice"},
    {"NoTrailingStar", "food-a-1-A*2", "food-a-1-A*2*", nullptr},
    {"CountForgingALogLine", "food-a-1-A*1\nerror: forged*food-b-1-B*1*", "food-b-1-B*1*",
     "has a damaged count \"1\\x0aerror: forged\""},
};

// Inherits the fixture, so every case starts with a store and an asset folder of its own.
class DamagedInventory : public InventoryTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedInventory, LosesOnlyTheBadEntries) {
  InventoryManager& inventory = startWith(GetParam().stored);
  EXPECT_EQ(inventory.status(), game::ManagerStatus::Started);
  // Saving straight after loading turns what survived back into text, so one comparison covers
  // names, counts and order.
  inventory.Save();
  EXPECT_EQ(stored(), GetParam().kept);
  // A count of 1 also catches a fault reported twice. The null case looks for the "Inventory:"
  // prefix instead, to show that a missing last star is accepted without a message.
  if (GetParam().logged)
    EXPECT_EQ(engine::Log::count(GetParam().logged), 1u) << "log: " << GetParam().logged;
  else
    EXPECT_FALSE(engine::Log::contains("Inventory:"));
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedInventory, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
