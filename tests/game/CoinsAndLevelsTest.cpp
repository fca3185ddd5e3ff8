// Coins and levels in the house built by the real main-scene builder, on a small catalogue
// whose level table asks 100, 150 and 200 XP and pays 20, 30 and 40 coins.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinLedger.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

using game::Managers;

// Four states with no clips, parameters or transitions. The pet stays in whatever state was last
// played, so its name tells the tests which state the game asked for.
constexpr const char* kPetController = R"({
  "parameters": [],
  "layers": [{"name": "Base Layer", "states": [{"name": "1_Idle"}, {"name": "Settings"}, {"name": "LevelUPiddle"}, {"name": "Sleep"}]}]
})";

// Runs each test in a full house on a temporary asset folder and a store in memory. A test writes
// saved values into store_, calls start and then works through the managers. Calling start again
// on the same store acts as a restart of the game.
class EconomyTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixture is copied under the name Items.json, so the house reads the small catalogue in
    // place of the real one.
    assets_.copyFrom(PC_FIXTURES_DIR "/catalogue/small.json", "Items.json");
    assets_.copyFrom(PC_ASSETS_DIR "/tuning/needs.json", "tuning/needs.json");
  }

  // The house on the small catalogue, two frames after its start.
  support::HeadlessGame& start() {
    // Ends the house of an earlier start. The store is not touched, so the new house finds what
    // the old one saved. References and pointers into the old house are dead from here on.
    game_.reset();
    game_.emplace(store_.get());
    // Has to stand before load, which builds the scene from the files under this root.
    engine::Resources::setAssetRoot(assets_.path());
    engine::Log::setEcho(false);
    game_->load("MainScene");
    game_->step(2);
    return *game_;
  }

  std::string text(const char* object) const { return game_->textOf(object); }
  // Like the other helpers, good only after start, and it asks for the manager anew each time, so
  // it is still right after a restart.
  game::LevelManager& levels() const { return *Managers::Level(); }
  game::CoinManager& coins() const { return *Managers::Coin(); }

  // Declared before game_, which holds a bare pointer to it. Members go in reverse order, so the
  // house is gone before its store.
  std::unique_ptr<engine::Prefs> store_ = engine::Prefs::inMemory();
  support::TempDir assets_;
  std::optional<support::HeadlessGame> game_;
};

// --- coins -----------------------------------------------------------------------------------

TEST_F(EconomyTest, AFreshInstallHasFiftyCoinsLevelOneAndNoXp) {
  start();
  EXPECT_EQ(coins().value, 50);
  EXPECT_EQ(text("coinDisplay"), "50");
  // The balance has two displays, one in the house and one in the supermarket, and both must
  // follow it.
  EXPECT_EQ(coins().coinDisplaySupermarket->text(), "50");
  EXPECT_EQ(levels().level(), 1);
  EXPECT_EQ(text("levelText"), "1");
  EXPECT_EQ(levels().xp(), 0);
  EXPECT_EQ(levels().xpToLevelUp(), 100);
  EXPECT_EQ(text("percentageText"), "0/100");
  EXPECT_EQ(levels().xpSlid->maxValue(), 100);
  EXPECT_FALSE(levels().levelUpCanvas->activeSelf());
  EXPECT_FALSE(levels().LightsLevel->activeSelf());
  EXPECT_FALSE(levels().UIItem->activeSelf());
}

TEST_F(EconomyTest, TheBalanceIsStoredOnEveryChangeAndShownEvenWhenSetDirectly) {
  // Written before start, as a saved game would be: the balance is read when the house starts.
  store_->setInt("coins", 321);
  start();
  EXPECT_EQ(coins().value, 321);

  coins().AddCoins(25);
  // 321 and 25 make 346, in the store and on the display at once, without a step in between.
  EXPECT_EQ(store_->getInt("coins"), 346);
  EXPECT_EQ(text("coinDisplay"), "346");
  coins().RemoveCoins(400);  // callers test value first; the balance still never goes below 0
  // 346 less 400 would be -54, and the balance stops at 0.
  EXPECT_EQ(coins().value, 0);
  EXPECT_EQ(coins().coinDisplaySupermarket->text(), "0");

  coins().value = 77;  // a balance set directly
  // Setting the field runs no code of its own, so the display and the store catch up only with the
  // next frame.
  game_->step(1);
  EXPECT_EQ(text("coinDisplay"), "77");
  EXPECT_EQ(store_->getInt("coins"), 77);
}

TEST(CoinsOutsideTheHouse, AddCoinsChangesBalanceAndStoreButNotTheDisplays) {
  auto store = engine::Prefs::inMemory();
  // There is no HeadlessGame here to make the store the active one, so the test does it and takes
  // it back at the end.
  engine::Prefs::setActive(store.get());
  {
    // The inner block ends the world while the store is still active, before the pointer to it is
    // withdrawn.
    engine::World world;  // no scene loaded: the house is not the loaded scene
    engine::GameObject& object = world.createObject("Managers");
    auto& display = world.createObject("coinDisplay").addComponent<engine::Text>();
    auto& shelfDisplay = world.createObject("coinDisplaySupermarket").addComponent<engine::TextLabel>();
    auto& coins = object.addComponent<game::CoinManager>();
    // Both displays are connected by hand, so they stay at 50 below because of where the coins
    // were added and not for want of a display.
    coins.coinDisplay = &display;
    coins.coinDisplaySupermarket = &shelfDisplay;
    // Reads the balance and writes it to the displays once, which gives the 50 that must not
    // change afterwards.
    coins.Startup();
    ASSERT_EQ(display.text(), "50");

    coins.AddCoins(30);
    EXPECT_EQ(coins.value, 80);
    EXPECT_EQ(store->getInt("coins"), 80);
    EXPECT_EQ(display.text(), "50");
    EXPECT_EQ(shelfDisplay.text(), "50");
  }
  // The store dies with this test, so a pointer left behind would dangle for the next one.
  engine::Prefs::setActive(nullptr);
}

// The ledger a script or the monkey keeps: moves by the rules pass, and each way of breaking one
// is named, as is a balance changed by hand between moves and a level reward with no level gained.
TEST_F(EconomyTest, TheCoinLedgerPassesMovesByTheRulesAndNamesEachOneThatBreaksThem) {
  start();
  game::CoinLedger& ledger = game_->world().system<game::CoinLedger>();
  // An empty answer means that every move since the last audit kept its rule. Asking here also
  // makes the balance at the start the one from which the ledger goes on.
  EXPECT_EQ(ledger.audit(), "");
  using game::CoinRule;
  struct Case {
    std::function<void()> move;
    const char* broken;  // empty: the move keeps its rule
  };
  // The order matters, as each row starts from the balance the row before it left. The purchase
  // empties the purse, the wash and the gift bring 53 together, the game 12 and the level 20,
  // which makes the 85 in the first broken row. A change to a payout constant therefore changes
  // the 85 and 86 in that text. From then on every broken row is followed by a balance of 90.
  const Case cases[] = {
      {[&] { coins().spend(coins().value, CoinRule::Purchase); }, ""},
      {[&] { coins().earn(game::kWashPayoutCoins, CoinRule::WashPayout); }, ""},
      {[&] { coins().earn(game::kGiftPayoutCoins, CoinRule::Gift); }, ""},
      {[&] { coins().earn(12, CoinRule::GamePayout); }, ""},
      {[&] { levels().addXp(100); }, ""},  // a level gained pays its reward of 20
      {[&] { coins().spend(coins().value + 1, CoinRule::Purchase); }, "a purchase of 86 with 85 coins"},
      {[&] { coins().earn(4, CoinRule::WashPayout); }, "a wash's payout of 4"},
      {[&] { coins().earn(49, CoinRule::Gift); }, "the gift of 49"},
      {[&] { coins().earn(0, CoinRule::GamePayout); }, "a game's payout of 0"},
      {[&] { coins().AddCoins(5); }, "an operation called by name of 5 in play"},
      {[&] { coins().earn(20, CoinRule::LevelReward); }, "more level rewards than levels gained (1 for 0)"},
      {[&] { coins().value += 7; }, "the balance went from 90 to 97 by no rule"},
      {[&] {
         // The jump by hand is followed by a proper payout. The ledger must name the jump from 90
         // to 1 and not blame the payout or report the sum of both.
         coins().value = 1;
         coins().earn(game::kWashPayoutCoins, CoinRule::WashPayout);
       },
       "the balance went from 90 to 1 by no rule"},
  };
  for (const Case& c : cases) {
    // Taken before the move, for the failure message only.
    const int32_t before = coins().value;
    c.move();
    EXPECT_EQ(ledger.audit(), c.broken) << "from a balance of " << before;
    // Moves that keep the rules leave the balance as it is, so the first five rows run on from one
    // another.
    if (*c.broken) {
      coins().value = 90;  // a known balance for the next case, and the ledger told of it
      // Setting 90 is itself a change by no rule. This audit takes up that complaint, so it does
      // not appear in the answer for the next row.
      ledger.audit();
    }
  }
  // The same AddCoins(5) was named as broken in the table above. With this allowed it passes.
  ledger.allowScriptMoves(true);
  coins().AddCoins(5);
  EXPECT_EQ(ledger.audit(), "") << "a script's own operation, while it sends it";
}

// --- levels ----------------------------------------------------------------------------------

struct IconShown {
  std::string title;
  std::string sprite;
  // Lets gtest compare whole lists of icons with one EXPECT_EQ.
  bool operator==(const IconShown&) const = default;
};
// gtest finds this by its name and prints icons with it when a comparison fails. It has to stay in
// the same namespace as IconShown to be found.
void PrintTo(const IconShown& icon, std::ostream* out) { *out << icon.title << " <" << icon.sprite << ">"; }

// Reads the title and picture of each icon on the level-up splash, in the order the manager keeps
// them, and checks on the way that each is visible and hangs under the items group. Those checks
// are EXPECTs because an ASSERT cannot stand in a function that returns a value.
std::vector<IconShown> icons(const game::LevelManager& levels) {
  std::vector<IconShown> shown;
  for (engine::GameObject* icon : levels.destroyOnExit()) {
    EXPECT_TRUE(icon->activeInHierarchy());
    EXPECT_EQ(icon->transform().parent(), &levels.ItemsGroupe->transform());
    shown.push_back({icon->transform().find("Text")->gameObject().getComponent<engine::Text>()->text(),
                     icon->transform().find("Image")->gameObject().getComponent<engine::Image>()->sprite()});
  }
  return shown;
}

// True only if all five areas are on. A false answer therefore proves that at least one is off,
// not that all of them are.
bool touchCollidersOn(const game::RoomManager& room) {
  bool on = true;
  for (engine::GameObject* area :
       {room.footCollider, room.playCollider, room.headCollider, room.handColliderRight, room.RepCollider})
    on = on && area->getComponent<engine::Collider>()->enabled();
  return on;
}

float voiceVolume() {
  // Starts at 1, which is neither the -80 nor the 0 the tests expect, so a read that fills in
  // nothing cannot pass for a right answer.
  float db = 1;
  Managers::Player()->KarakterZvuk->getFloat("TukVolume", db);
  return db;
}

TEST_F(EconomyTest, ReachingTheRequirementLevelsUpOnceAndDropsTheSurplus) {
  // 95 and 10 make 105 against the 100 asked. The 5 left over are dropped and not carried to level
  // 2, so the XP below is 0.
  store_->setFloat("xp", 95);
  start();
  levels().addXp(10);

  EXPECT_EQ(levels().level(), 2);
  EXPECT_EQ(levels().xp(), 0);
  EXPECT_EQ(levels().xpToLevelUp(), 150);
  EXPECT_EQ(text("percentageText"), "0/150");
  EXPECT_EQ(text("levelText"), "2");
  EXPECT_EQ(text("levelUpLevel"), "2");
  EXPECT_EQ(text("levelUpCoins"), "20");
  // The 50 coins of a fresh install and the 20 of the first level-up.
  EXPECT_EQ(coins().value, 70);
  EXPECT_EQ(store_->getInt("level"), 2);
  EXPECT_EQ(store_->getFloat("xp"), 0);
  EXPECT_EQ(store_->getFloat("xpToLevelUp"), 150);
  EXPECT_EQ(levels().xpSlid->maxValue(), 150);
  EXPECT_EQ(levels().xpSlid->value(), 0);
  EXPECT_TRUE(levels().levelUpCanvas->activeSelf());
  EXPECT_EQ(icons(levels()), (std::vector<IconShown>{{"Sash Window", "ui/category/window"},
                                                     {"Bath Mat", "ui/category/carpet"}}));
}

TEST_F(EconomyTest, XpBelowTheRequirementIsStoredAndShown) {
  start();
  levels().addXp(12.5f);
  EXPECT_EQ(store_->getFloat("xp"), 12.5f);
  // A fraction is shown as it is, while whole values elsewhere appear without a decimal point.
  EXPECT_EQ(text("percentageText"), "12.5/100");
  EXPECT_EQ(levels().xpSlid->value(), 12.5f);
  EXPECT_EQ(levels().level(), 1);
  EXPECT_FALSE(levels().levelUpCanvas->activeSelf());
}

TEST_F(EconomyTest, TheHighestLevelGathersNothing) {
  store_->setInt("level", 4);  // the table has four elements
  start();
  levels().addXp(500);
  EXPECT_EQ(levels().level(), 4);
  EXPECT_EQ(levels().xp(), 0);
  // The XP is not even written as 0: at the highest level the gain leaves the store alone.
  EXPECT_FALSE(store_->hasKey("xp"));
  EXPECT_FALSE(levels().levelUpCanvas->activeSelf());
  EXPECT_EQ(coins().value, 50);
}

TEST_F(EconomyTest, ALevelUpFromLevelTwoUsesElementTwoAndSetsUpLevelThreeAsARestartWould) {
  store_->setInt("level", 2);
  // One short of the 150 that level 2 asks, so the single point added below lands exactly on the
  // requirement, and reaching it is enough.
  store_->setFloat("xp", 149);
  start();
  // Drops what the start logged, so the count of missing images below covers the level-up alone.
  engine::Log::clear();
  levels().addXp(1);

  EXPECT_EQ(levels().level(), 3);
  EXPECT_EQ(text("levelUpCoins"), "30");
  EXPECT_EQ(coins().value, 80);
  // "hats" is not an icon word ("hat" is): that icon keeps the template's empty picture.
  EXPECT_EQ(icons(levels()), (std::vector<IconShown>{{"Flat", "ui/category/tv"},
                                                     {"Meadow", "ui/category/picture"},
                                                     {"Star Sheets", "ui/category/bedclothes"},
                                                     {"Cap", ""}}));
  EXPECT_EQ(engine::Log::count("Missing image for: hats"), 1u);
  // Copied as a number, because the next start destroys the manager it came from.
  const float requirement = levels().xpToLevelUp();
  EXPECT_EQ(requirement, 200);

  game_->loseFocus();
  // The second house works out level 3 from the store alone and must arrive at the same
  // requirement as the level-up did in play.
  start();
  EXPECT_EQ(levels().level(), 3);
  EXPECT_EQ(levels().xpToLevelUp(), requirement);
}

TEST_F(EconomyTest, TheSplashMutesAndFreezesThePetUntilItIsClosed) {
  start();
  // The pet gets an animator on the four-state controller and the player manager is pointed at it,
  // so the states played by the splash can be read from pet.
  auto& pet = game_->world().findAny("Character")->addComponent<engine::Animator>(
      engine::AnimatorController::fromText(kPetController, "pet"));
  Managers::Player()->anim = &pet;
  const game::RoomManager& room = *Managers::Room();
  ASSERT_TRUE(touchCollidersOn(room));

  levels().addXp(100);
  game_->step(1);
  EXPECT_EQ(voiceVolume(), -80);
  EXPECT_EQ(pet.currentStateName(), "Settings");
  EXPECT_FALSE(touchCollidersOn(room));
  // A copy of the list, which the click below empties in the manager.
  const std::vector<engine::GameObject*> shown = levels().destroyOnExit();
  ASSERT_EQ(shown.size(), 2u);

  game_->click("LevelUpExit");
  EXPECT_FALSE(levels().levelUpCanvas->activeSelf());
  EXPECT_EQ(voiceVolume(), 0);
  EXPECT_EQ(pet.currentStateName(), "LevelUPiddle");
  EXPECT_TRUE(touchCollidersOn(room));
  EXPECT_TRUE(levels().destroyOnExit().empty());
  // The icons are gone at once after the click, without another frame.
  EXPECT_EQ(levels().ItemsGroupe->transform().childCount(), 0u);
  EXPECT_TRUE(levels().LightsLevel->activeSelf());
  // The lights go out by themselves between 3.8 and 4.2 seconds after the splash is closed. The
  // two checks stand on either side of that moment.
  game_->run(3.8f);
  EXPECT_TRUE(levels().LightsLevel->activeSelf());
  game_->run(0.4f);
  EXPECT_FALSE(levels().LightsLevel->activeSelf());
}

TEST_F(EconomyTest, ClosingTheSplashInTheBedroomLeavesThePetsTouchAreasOff) {
  start();
  game::RoomManager& room = *Managers::Room();
  // The rooms are switched directly, without the game's own way of changing rooms, so only which
  // room is active tells the manager where the pet is.
  room.livingRoom->setActive(false);
  room.BedRoom->setActive(true);
  levels().addXp(100);
  game_->step(1);
  game_->click("LevelUpExit");
  EXPECT_FALSE(touchCollidersOn(room));
  // The voice comes back in any case; only the touch areas depend on the room.
  EXPECT_EQ(voiceVolume(), 0);
}

TEST_F(EconomyTest, ClosingTheSplashOverASleepingPetPutsItBackToItsSleepingLook) {
  start();
  auto& pet = game_->world().findAny("Character")->addComponent<engine::Animator>(
      engine::AnimatorController::fromText(kPetController, "pet"));
  Managers::Player()->anim = &pet;
  game::RoomManager& room = *Managers::Room();
  room.livingRoom->setActive(false);
  room.BedRoom->setActive(true);
  // With the bedroom active and the pet not awake, closing the splash must lead to Sleep and not
  // to the LevelUPiddle of the living room.
  Managers::Player()->isAwake = false;
  levels().addXp(100);
  game_->step(1);
  ASSERT_EQ(pet.currentStateName(), "Settings");
  game_->click("LevelUpExit");
  // The sleeping state is looked for one frame after the click.
  game_->step(1);
  EXPECT_EQ(pet.currentStateName(), "Sleep");
  EXPECT_FALSE(touchCollidersOn(room));
}

// From level 1 to 3 with the splash open: the second splash lists level 2's four items only.
TEST_F(EconomyTest, ASecondLevelUpUnderAnOpenSplashShowsOnlyItsOwnItems) {
  start();
  levels().addXp(100);
  game_->step(1);
  ASSERT_EQ(levels().ItemsGroupe->transform().childCount(), 2u);
  // 150 is what level 2 asks, so this goes straight to level 3 while the first splash is still
  // open.
  levels().addXp(150);
  game_->step(1);
  ASSERT_EQ(levels().level(), 3);
  // Four and not six: the two icons of the first level-up must be gone from the group as well as
  // from the manager's list.
  EXPECT_EQ(levels().ItemsGroupe->transform().childCount(), 4u);
  EXPECT_EQ(icons(levels()).size(), 4u);
  game_->click("LevelUpExit");
  game_->step(1);
  EXPECT_EQ(levels().ItemsGroupe->transform().childCount(), 0u);
}

TEST_F(EconomyTest, DisplayLevelsListsTheTable) {
  start();
  // After this the log holds only what DisplayLevels writes, so the whole log can be compared,
  // order included.
  engine::Log::clear();
  levels().DisplayLevels();
  // Each row shows what it takes to reach that level and what it pays. Level 1 therefore has 0 for
  // both, and the 100 asked at level 1 stands in the row of level 2.
  const std::vector<std::string> expected = {"Max level: 4", "Level: 1 | XP: 0 | Coins: 0",
                                             "Level: 2 | XP: 100 | Coins: 20", "Level: 3 | XP: 150 | Coins: 30",
                                             "Level: 4 | XP: 200 | Coins: 40"};
  std::vector<std::string> lines;
  for (const auto& line : engine::Log::lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, expected);
}

TEST_F(EconomyTest, AStoredLevelBelowOneStartsAtLevelOne) {
  store_->setInt("level", -3);
  start();
  EXPECT_EQ(levels().level(), 1);
  EXPECT_EQ(levels().xpToLevelUp(), 100);
  // Shows that the corrected level works on from there: 100 XP lead to level 2, as in a fresh
  // game.
  levels().addXp(100);
  EXPECT_EQ(levels().level(), 2);
}

}  // namespace
