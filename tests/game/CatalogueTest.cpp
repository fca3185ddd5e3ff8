// The catalogue read from Items.json: its lists, shared records, purchases from the store,
// the level table, the two logged look-up misses, and a broken file stopping the start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/base/StartupError.h"
#include "game/data/DatabaseManager.h"

namespace {

using game::DatabaseManager;
using nlohmann::json;

// Reduces a list to its identifiers in order, so that a whole list can be compared, and printed on
// failure, as plain strings. The overload below does the same for foods.
std::vector<std::string> ids(const game::ItemList& list) {
  std::vector<std::string> out;
  for (const auto& item : list) out.push_back(item->ID);
  return out;
}
std::vector<std::string> ids(const game::FoodList& list) {
  std::vector<std::string> out;
  for (const auto& food : list) out.push_back(food->ID);
  return out;
}

// Parsed from the file on every call, so a test may change its copy without affecting another. The
// folder macro must expand to a string literal, since it is joined to the rest of the path at
// compile time.
json smallCatalogue() {
  std::ifstream in(PC_FIXTURES_DIR "/catalogue/small.json");
  return json::parse(in);
}

// A folder of its own holding the Items.json a test writes; the catalogue reads from it.
class CatalogueTest : public ::testing::Test {
protected:
  // Preferences live in memory, and the asset root points at a folder named after the running
  // test, so neither real saves nor the shipped catalogue take part. In a parameterised test the
  // name contains a slash, as in "StopsTheStartWithAPreciseMessage/NotJson", so the folder is
  // nested and create_directories has to make its parent too.
  void SetUp() override {
    engine::Log::clear();
    engine::Log::setEcho(false);
    engine::Prefs::setActive(prefs_.get());
    folder_ = std::filesystem::temp_directory_path() /
              ("pc-catalogue-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left its folder behind. An old Items.json there would
    // spoil the test that expects the file to be missing.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Resources::setAssetRoot(folder_);
  }
  // The asset root and the active preferences are global, so they are detached before the folder
  // is removed and before prefs_ is destroyed with the fixture.
  void TearDown() override {
    engine::Resources::reset();
    engine::Prefs::setActive(nullptr);
    std::filesystem::remove_all(folder_);
  }

  // Writes the text unchanged, so it need not be valid JSON. The temporary stream closes at the
  // end of the statement, which means the file is complete before Startup reads it.
  void writeCatalogue(const std::string& text) { std::ofstream(folder_ / "Items.json") << text; }
  void writeCatalogue(const json& document) { writeCatalogue(document.dump()); }

  // The default argument is evaluated at each call, giving a fresh copy of the small catalogue.
  // Saved purchases have to be put in prefs_ before this call, because Startup runs inside it.
  DatabaseManager& startedDatabase(const json& document = smallCatalogue()) {
    writeCatalogue(document);
    DatabaseManager& database = newDatabase();
    database.Startup();
    return database;
  }
  // Adds another object on each call and does not start the database, so a test can catch what
  // Startup throws. The world owns the component, and the reference is good only as long as world_
  // is.
  DatabaseManager& newDatabase() { return world_.createObject("Managers").addComponent<DatabaseManager>(); }

  std::unique_ptr<engine::Prefs> prefs_ = engine::Prefs::inMemory();
  engine::World world_;
  std::filesystem::path folder_;
};

// One catalogue list, how to fetch it, and the identifiers it should hold in order.
struct ListCase {
  const char* name;
  std::function<std::vector<std::string>(const DatabaseManager&)> list;
  std::vector<std::string> expected;
};

TEST_F(CatalogueTest, EachListHoldsItsJsonArrayInFileOrder) {
  const DatabaseManager& db = startedDatabase();
  // What decides a list is the array an entry stands in, not its identifier:
  // "wardrobe-hat-1-Beanie" is in hats although its prefix says hat. An empty array gives an empty
  // list and no error. The combined lists run through section after section, with foods kept apart
  // from items.
  const ListCase cases[] = {
      {"livingTv", [](auto& d) { return ids(d.livingTvList()); }, {"living-tv-1-Box", "living-tv-2-Flat"}},
      {"livingCarpet", [](auto& d) { return ids(d.livingCarpetList()); }, {"living-carpet-1-Rug"}},
      {"wcCarpet", [](auto& d) { return ids(d.wcCarpetList()); }, {"wc-carpet-1-Mat"}},
      {"livingWall", [](auto& d) { return ids(d.livingWallList()); }, {}},
      {"kitchenTable", [](auto& d) { return ids(d.kitchenTableList()); }, {"kitchen-table-1-Pine"}},
      {"kitchenWindow", [](auto& d) { return ids(d.kitchenWindowList()); }, {"kitchen-window-1-Sash"}},
      {"bedClothes", [](auto& d) { return ids(d.bedClothesList()); }, {"bedroom-bedclothes-1-Stars"}},
      {"hats", [](auto& d) { return ids(d.hatsList()); }, {"wardrobe-hat-1-Beanie", "wardrobe-hats-2-Cap"}},
      {"drinks", [](auto& d) { return ids(d.drinksList()); }, {"food-drinks-1-Coffee", "food-drinks-3-Milk"}},
      {"fastFood", [](auto& d) { return ids(d.fastFoodList()); }, {"food-fast-food-1-Burger"}},
      {"potions", [](auto& d) { return ids(d.potionsList()); }, {"food-potions-3-Max-Potion"}},
      {"allItems", [](auto& d) { return ids(d.allItemsList()); },
       {"living-tv-1-Box", "living-tv-2-Flat", "living-carpet-1-Rug", "living-picture-1-Meadow",
        "kitchen-window-1-Sash", "kitchen-table-1-Pine", "wc-carpet-1-Mat", "bedroom-bedclothes-1-Stars",
        "wardrobe-hat-1-Beanie", "wardrobe-hats-2-Cap"}},
      {"allFood", [](auto& d) { return ids(d.allFoodList()); },
       {"food-drinks-1-Coffee", "food-drinks-3-Milk", "food-fast-food-1-Burger", "food-potions-3-Max-Potion"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.list(db), c.expected) << c.name;
  EXPECT_EQ(db.status(), game::ManagerStatus::Started);
}

TEST_F(CatalogueTest, RecordsCarryTheirFieldsAndAreSharedBetweenLists) {
  const DatabaseManager& db = startedDatabase();
  const game::Item& flat = *db.livingTvList()[1];
  EXPECT_EQ(flat.Title, "Flat");
  EXPECT_EQ(flat.LevelUnlock, 3);
  EXPECT_EQ(flat.Price, 90);
  EXPECT_FALSE(flat.Selected);

  const game::Food& milk = *db.drinksList()[1];
  EXPECT_EQ(milk.Title, "Milk");
  EXPECT_EQ(milk.LevelUnlock, 2);
  EXPECT_EQ(milk.Price, 4);
  EXPECT_EQ(milk.Restors, 8);
  EXPECT_EQ(milk.Shelf, 2);
  EXPECT_FALSE(milk.Bought);

  // The const database protects its lists, not the records they point to. Both lists hold the same
  // record, so marking the television selected in one shows in the other.
  db.livingTvList()[1]->Selected = true;
  EXPECT_TRUE(db.allItemsList()[1]->Selected);
  EXPECT_EQ(db.allFoodList()[1].get(), db.drinksList()[1].get());
  // Comparing addresses shows that the look-up returns a reference to the very list the accessor
  // gives, not a copy with equal contents.
  EXPECT_EQ(&db.GetItemList("living-room", "tv"), &db.livingTvList());
  EXPECT_EQ(&db.GetFoodList("drinks"), &db.drinksList());
}

TEST_F(CatalogueTest, AnItemIsBoughtExactlyWhenTheStoreHasItsIdentifier) {
  // Having the key is what counts, not its type or value, so the hat stored as 0 is still bought.
  // The key "living-tv" matches no record, as an identifier must be equal in full. The result
  // follows the order of allItemsList, not the order in which the keys were written.
  prefs_->setString("living-tv-2-Flat", "any value");
  prefs_->setInt("wardrobe-hat-1-Beanie", 0);
  prefs_->setInt("living-tv", 1);  // a prefix of an identifier is not the identifier
  const DatabaseManager& db = startedDatabase();
  std::vector<std::string> bought;
  for (const auto& item : db.allItemsList())
    if (item->Bought) bought.push_back(item->ID);
  EXPECT_EQ(bought, (std::vector<std::string>{"living-tv-2-Flat", "wardrobe-hat-1-Beanie"}));
}

TEST_F(CatalogueTest, LookUpMissesAnswerEmptyListsAndLogOnlyForKnownSections) {
  const DatabaseManager& db = startedDatabase();
  struct Miss {
    const char* section;
    const char* category;
    bool logged;
  };
  // A known section with an unknown category is logged, and matching is case-sensitive, so "Tv"
  // misses. An unknown section gives an empty list silently. "food" counts as unknown here because
  // foods have their own look-up.
  for (const Miss& miss : {Miss{"kitchen", "sink", true}, Miss{"wardrobe", "hat", true},
                           Miss{"living-room", "Tv", true}, Miss{"garage", "tv", false},
                           Miss{"food", "drinks", false}}) {
    engine::Log::clear();
    EXPECT_TRUE(db.GetItemList(miss.section, miss.category).empty()) << miss.section << "/" << miss.category;
    EXPECT_EQ(engine::Log::count("Item list does not exist!!!"), miss.logged ? 1u : 0u)
        << miss.section << "/" << miss.category;
  }
  EXPECT_EQ(ids(db.GetItemList("wc", "carpet")), std::vector<std::string>{"wc-carpet-1-Mat"});

  engine::Log::clear();
  // The food look-up logs every miss, unlike the one for items. It takes the bare category, so
  // "drinks" is found while "food-drinks" is not.
  EXPECT_TRUE(db.GetFoodList("snacks").empty());
  EXPECT_TRUE(db.GetFoodList("food-drinks").empty());
  EXPECT_EQ(engine::Log::count("ERROR! Non existant food type."), 2u);
}

TEST_F(CatalogueTest, LevelListGathersTheItemsUnlockedAtEachLevel) {
  const DatabaseManager& db = startedDatabase();
  const std::vector<game::Level> levels = db.GetLevelList();
  ASSERT_EQ(levels.size(), 4u);
  // The levels keep file order, so index 2 holds the level whose Id is 3. Its items come in
  // catalogue order across all sections.
  EXPECT_EQ(levels[2].Id, 3);
  EXPECT_EQ(levels[2].Xp, 150);
  EXPECT_EQ(levels[2].Coins, 30);
  std::vector<std::string> unlocked;
  for (const auto& item : levels[2].Items) unlocked.push_back(item.ID + "|" + item.Title);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"living-tv-2-Flat|Flat", "living-picture-1-Meadow|Meadow",
                                                "bedroom-bedclothes-1-Stars|Star Sheets",
                                                "wardrobe-hats-2-Cap|Cap"}));
  // The full record of this television has a price of 90. The entry in a level is a separate
  // object with the identifier and title filled in, so prices must be read from the item lists.
  EXPECT_EQ(levels[2].Items[0].Price, 0) << "level items are short records";
  // Level 4 unlocks only the potion, and foods are never a level's items.
  EXPECT_TRUE(levels[3].Items.empty());
  EXPECT_EQ(levels[1].Items.size(), 2u);
}

TEST_F(CatalogueTest, StringValuesAreTheMessagesOfAnArray) {
  const DatabaseManager& db = startedDatabase();
  // The empty message in the middle is kept, so positions match the file. A missing category gives
  // an empty list, and so does "Levels", which is an array and has no named members.
  EXPECT_EQ(db.GetStringValue("tips", "start"), (std::vector<std::string>{"Feed me!", "", "Play with me"}));
  EXPECT_TRUE(db.GetStringValue("tips", "later").empty());
  EXPECT_TRUE(db.GetStringValue("Levels", "x").empty());
}

TEST_F(CatalogueTest, IntegersAtTheEdgesOf32BitsAreAcceptedWhereTheyAreNoAmount) {
  json document = smallCatalogue();
  // These are the largest and smallest 32-bit integers. An xp or id may use the whole range, while
  // prices and coins are also held between 0 and 1000000, as the broken cases below show.
  document["Levels"][3]["xp"] = 2147483647;
  document["Levels"][3]["id"] = -2147483648LL;
  const std::vector<game::Level> levels = startedDatabase(document).GetLevelList();
  EXPECT_EQ(levels[3].Xp, 2147483647);
  // Written as a subtraction because 2147483648 doesn't fit in a 32-bit int, so its negation would
  // have a wider type.
  EXPECT_EQ(levels[3].Id, -2147483647 - 1);
}

TEST_F(CatalogueTest, TheShippedCatalogueLoads) {
  // Undoes the asset root set in SetUp, so the catalogue comes from the default place. newDatabase
  // is used directly because startedDatabase would write the small catalogue first.
  engine::Resources::reset();
  DatabaseManager& db = newDatabase();
  db.Startup();
  EXPECT_FALSE(db.allItemsList().empty());
  EXPECT_FALSE(db.allFoodList().empty());
  EXPECT_GE(db.GetLevelList().size(), 21u);
}

// --- a broken catalogue stops the start with words naming the file and the problem --------------

struct BrokenCase {
  const char* name;
  // A function and not a finished string, so the fixture file is read when the case runs and not
  // while the static table is being built.
  std::function<std::string()> text;  // the file's content
  const char* message;
};
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Puts one fault into an otherwise good catalogue, so the message under test can come from nothing
// else.
std::string planted(const std::function<void(json&)>& plant) {
  json document = smallCatalogue();
  plant(document);
  return document.dump();
}

// The reference is writable. Indexing with a pointer to a place that doesn't exist creates it, so
// a mistyped path would add a value instead of failing here.
json& at(json& document, const char* pointer) { return document[json::json_pointer(pointer)]; }

// Byte positions count from 1. In NotJson the stray closing brace is the 25th byte; 1e330 is
// beyond a double and its last character is the 24th. Amounts pass two checks in turn: coins of
// -2147483649 fail the 32-bit one, while -2147483648 passes it and then fails the range from 0 to
// 1000000. An id such as "coins" is refused because an item counts as bought when the store has a
// key equal to its id, and the balance is kept under that key.
const BrokenCase kBroken[] = {
    {"NotJson", [] { return std::string("{\"living-room\": {\"tv\": [}"); },
     "Items.json: not valid JSON (syntax error at byte 25)"},
    {"EmptyFile", [] { return std::string(); }, "Items.json: not valid JSON (syntax error at byte 1)"},
    {"TopLevelArray", [] { return std::string("[1, 2]"); },
     "Items.json: the document must be an object, found an array"},
    {"MissingSection", [] { return planted([](json& d) { d.erase("kitchen"); }); },
     "Items.json: missing \"kitchen\" at the top level"},
    {"SectionOfWrongKind", [] { return planted([](json& d) { d["wc"] = json::array(); }); },
     "Items.json: wc must be an object, found an array"},
    {"MissingCategory", [] { return planted([](json& d) { d["kitchen"].erase("window"); }); },
     "Items.json: missing \"window\" in kitchen"},
    {"CategoryOfWrongKind", [] { return planted([](json& d) { at(d, "/food/drinks") = json::object(); }); },
     "Items.json: food/drinks must be an array, found an object"},
    {"ElementOfWrongKind", [] { return planted([](json& d) { at(d, "/living-room/tv/1") = 5; }); },
     "Items.json: living-room/tv[1] must be an object, found a number"},
    {"MissingMember", [] { return planted([](json& d) { at(d, "/living-room/tv/1").erase("price"); }); },
     "Items.json: missing \"price\" in living-room/tv[1]"},
    {"PriceAsString", [] { return planted([](json& d) { at(d, "/food/fast-food/0/price") = "9"; }); },
     "Items.json: food/fast-food[0].price must be an integer, found a string"},
    {"IdAsNumber", [] { return planted([](json& d) { at(d, "/wardrobe/hats/0/id") = 7; }); },
     "Items.json: wardrobe/hats[0].id must be a string, found a number"},
    {"RestorsAsBoolean", [] { return planted([](json& d) { at(d, "/food/potions/0/restors") = true; }); },
     "Items.json: food/potions[0].restors must be an integer, found a boolean"},
    {"FractionalPrice", [] { return planted([](json& d) { at(d, "/living-room/tv/1/price") = 12.5; }); },
     "Items.json: living-room/tv[1].price must be an integer without fraction or exponent, found 12.5"},
    {"XpBeyond32Bits", [] { return planted([](json& d) { at(d, "/Levels/3/xp") = 5000000000LL; }); },
     "Items.json: Levels[3].xp must fit in 32 bits, found 5000000000"},
    {"CoinsBelow32Bits", [] { return planted([](json& d) { at(d, "/Levels/2/coins") = -2147483649LL; }); },
     "Items.json: Levels[2].coins must fit in 32 bits, found -2147483649"},
    {"MissingLevels", [] { return planted([](json& d) { d.erase("Levels"); }); },
     "Items.json: missing \"Levels\" at the top level"},
    {"LevelsOfWrongKind", [] { return planted([](json& d) { d["Levels"] = json::object(); }); },
     "Items.json: Levels must be an array, found an object"},
    {"LevelWithoutCoins", [] { return planted([](json& d) { at(d, "/Levels/0").erase("coins"); }); },
     "Items.json: missing \"coins\" in Levels[0]"},
    {"NumberTooLargeForADouble", [] { return std::string(R"({"Levels": [{"id": 1e330}]})"); },
     "Items.json: not valid JSON (a number too large at byte 24)"},
    {"NoLevels", [] { return planted([](json& d) { d["Levels"] = json::array(); }); },
     "Items.json: Levels must list at least one level"},
    {"NegativeLevelReward", [] { return planted([](json& d) { at(d, "/Levels/2/coins") = -2147483648LL; }); },
     "Items.json: Levels[2].coins must be between 0 and 1000000, found -2147483648"},
    {"PriceBeyondReason", [] { return planted([](json& d) { at(d, "/living-room/tv/1/price") = 2147483647; }); },
     "Items.json: living-room/tv[1].price must be between 0 and 1000000, found 2147483647"},
    {"IdOfASaveKey", [] { return planted([](json& d) { at(d, "/wardrobe/hats/0/id") = "coins"; }); },
     "Items.json: wardrobe/hats[0].id \"coins\" must be letters, digits and '-' with at least one '-' (it names a "
     "saved value)"},
    {"IdTwice",
     [] {
       // Identifiers must be unique across foods and items together. The drink takes the id of the
       // first television, and the message names the later record first and then the one that
       // already had the id.
       return planted([](json& d) { at(d, "/food/drinks/0/id") = at(d, "/living-room/tv/0/id"); });
     },
     "Items.json: food/drinks[0].id \"living-tv-1-Box\" is already the id of living-room/tv[0]"},
};

// Takes the folder, preferences and database helpers from CatalogueTest and adds only the
// parameter.
class BrokenCatalogue : public CatalogueTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCatalogue, StopsTheStartWithAPreciseMessage) {
  writeCatalogue(GetParam().text());
  DatabaseManager& db = newDatabase();
  try {
    db.Startup();
    // Reached only if Startup returns normally. FAIL leaves the test at once, so the checks below
    // run only after the expected exception.
    FAIL() << "Startup accepted a broken catalogue";
  } catch (const game::StartupError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  // A failed start leaves nothing half loaded. In LevelWithoutCoins every item is valid and only a
  // level is broken, yet the item list must still be empty.
  EXPECT_EQ(db.status(), game::ManagerStatus::Shutdown);
  EXPECT_TRUE(db.allItemsList().empty());
  EXPECT_TRUE(db.GetLevelList().empty());
  // The exception gives just the bare file name; the full path is in the log.
  EXPECT_TRUE(engine::Log::contains((folder_ / "Items.json").string())) << "the log names the file";
}

// The case name becomes the end of the test's name, where GoogleTest allows only letters, digits
// and underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenCatalogue, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, AMissingOrUnreadableFileStopsTheStart) {
  // The first pass has no Items.json at all. The second has a folder of that name, which exists
  // but can't be read as a file. Both must end in the same message.
  for (bool asFolder : {false, true}) {
    if (asFolder) std::filesystem::create_directories(folder_ / "Items.json");
    // Otherwise the path logged on the first pass would satisfy the check on the second.
    engine::Log::clear();
    DatabaseManager& db = newDatabase();
    try {
      db.Startup();
      FAIL() << "Startup started without a catalogue";
    } catch (const game::StartupError& e) {
      EXPECT_STREQ(e.what(), "Items.json: the file is missing or cannot be read");
    }
    EXPECT_EQ(db.status(), game::ManagerStatus::Shutdown);
    EXPECT_TRUE(engine::Log::contains((folder_ / "Items.json").string()));
  }
}

}  // namespace
