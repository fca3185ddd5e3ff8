/*
 * Starts the house's managers and checks their order, the frame in which start-up ends, and what
 * happens when one is late or the assets are broken. Managers, a component on the object of the
 * same name, runs the start-up, and its static accessors give the tests each manager. The broken
 * cases start from a save written by an earlier run, let the game play and lose focus, then reopen
 * the file to see that nothing in it changed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/PrefsManager.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/CoinManager.h"
#include "game/data/DatabaseManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/feeding/FoodShelfManager.h"
#include "game/rooms/RoomManager.h"
#include "game/scenes/MainSceneParts.h"
#include "support/SavedGame.h"

using game::IGameManager;
using game::Managers;
using game::ManagerStatus;
using support::HeadlessGame;

namespace {

Managers& managersOf(HeadlessGame& game) { return *game.world().findAny("Managers")->getComponent<Managers>(); }

// The order matters: one test compares it with the recorded start sequence, and another takes
// everything after the first two as not started. The accessors are read at call time, so call this
// after the scene is loaded.
std::vector<IGameManager*> theTenInStartOrder() {
  return {Managers::Prefs(), Managers::Player(),    Managers::Database(),  Managers::Coin(),
          Managers::Level(), Managers::Inventory(), Managers::Room(),      Managers::FoodShelf(),
          Managers::Arrangement(), Managers::Wardrobe()};
}

// A shelf that is not ready until the test says so.
class LateShelf : public game::FoodShelfManager {
public:
  bool ready = false;
  // Only the reported status is replaced, so start-up sees a shelf that is still shut until the
  // flag is set.
  ManagerStatus status() const override { return ready ? ManagerStatus::Started : ManagerStatus::Shutdown; }
};

}  // namespace

TEST(ManagersStartup, StartsTheTenManagersInOrderWithinTheFirstFrameAndEndsTwoFramesLater) {
  HeadlessGame game;
  game.load("MainScene");
  Managers& managers = managersOf(game);

  const std::vector<IGameManager*> expected = theTenInStartOrder();
  // Checked straight after loading, before any step: all ten have started by then, while
  // startupFinished() turns true only on the second step below.
  for (IGameManager* manager : expected) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->status(), ManagerStatus::Started);
  }
  EXPECT_EQ(managers.startSequence(), expected);
  EXPECT_EQ(Managers::Player(), game.world().findAny("Managers")->getComponent<game::PlayerManager>());

  EXPECT_FALSE(managers.startupFinished());
  game.step(1);
  EXPECT_FALSE(managers.startupFinished());
  game.step(1);
  EXPECT_TRUE(managers.startupFinished());
  EXPECT_TRUE(managers.startupFailure().empty());
}

TEST(ManagersStartup, AManagerThatStartsLateDelaysTheEndByAsManyFramesWhileFramesGoOn) {
  HeadlessGame game;
  LateShelf* shelf = nullptr;
  // A small scene with just two managers beside Managers itself, so the shelf is the only one that
  // can hold up the end.
  game.world().registerScene(5, "LateStart", [&](engine::World& w) {
    engine::GameObject& bootstrap = w.createObject("Managers");
    bootstrap.addComponent<Managers>().lookUp = game::scenes::findHouseManagers;
    bootstrap.addComponent<game::PrefsManager>();
    // The scene's builder hands the shelf out through the captured pointer, which is null until
    // load() has run.
    shelf = &bootstrap.addComponent<LateShelf>();
  });
  game.load("LateStart");
  Managers& managers = managersOf(game);

  game.step(5);
  EXPECT_FALSE(managers.startupFinished());
  // Five steps and the frame played by load() make six, so waiting for the shelf didn't hold up
  // the frames.
  EXPECT_EQ(game.world().time().frameCount(), 6u);
  // From here the end takes two more steps, just as when everything is ready at once.
  shelf->ready = true;
  game.step(1);
  EXPECT_FALSE(managers.startupFinished());
  game.step(1);
  EXPECT_TRUE(managers.startupFinished());
}

// Fixture for starts on broken assets. SetUp copies good files into a temporary asset folder, and
// each test then overwrites the one it wants broken, so a failure can be traced to that file.
class ManagersBrokenStart : public ::testing::Test {
protected:
  // Fills the save file that the game under test opens. It is static so that it can be passed to
  // saved_ when that member is built.
  static void earlierRun(const std::filesystem::path& file) {
    auto store = engine::Prefs::openFile(file);
    store->setInt("firstLaunch", 1);
    store->setInt("coins", 321);
    store->setFloat("eatValue", 64);
    store->setInt("lastLoadedRoom", 3);
    store->save();
  }
  void SetUp() override {
    assets_.copyFrom(std::filesystem::path(PC_ASSETS_DIR) / "Items.json", "Items.json");
    assets_.copyFrom(std::filesystem::path(PC_ASSETS_DIR) / "tuning/needs.json", "tuning/needs.json");
  }

  // Starts the house on the broken assets, plays a while, leaves and closes the run.
  void startAndLeave(const std::function<void(HeadlessGame&)>& check) {
    HeadlessGame& game = saved_.game();
    // The root must change before the scene loads, or the house would read the real assets.
    engine::Resources::setAssetRoot(assets_.path());
    game.load("MainScene");
    game.run(2.f);
    // Losing focus is when pending prefs are flushed, so this gives the game every chance to write
    // something before the file is inspected.
    game.loseFocus();
    game.regainFocus();
    // The check runs before the save is closed, because it still needs the live world.
    check(game);
    saved_.close();
  }

  // Call after startAndLeave(), which closes the run. The three values are those from
  // earlierRun(), and the keys in the loop are ones it never stored, so finding any of them means
  // the failed start wrote to the save.
  void expectSaveUnchanged() {
    auto reopened = saved_.onDisk();
    EXPECT_EQ(reopened->getInt("coins"), 321);
    EXPECT_EQ(reopened->getFloat("eatValue"), 64.f);
    EXPECT_EQ(reopened->getInt("lastLoadedRoom"), 3);
    for (const char* written : {"timeOnSave", "timeOnSaveEpoch", "playValue", "isAwake", "StrokaLevel1", "valuePlay"})
      EXPECT_FALSE(reopened->hasKey(written)) << written;
  }

  support::SavedGame saved_{earlierRun};
  support::TempDir assets_;
};

TEST_F(ManagersBrokenStart, ABrokenCatalogueIsShownInWordsStopsTheStartAfterTheCatalogueAndSavesNothing) {
  // JSON cut off after the first key, in place of the good copy from SetUp.
  assets_.write("Items.json", R"({"living-room": )");
  startAndLeave([](HeadlessGame& game) {
    ASSERT_NE(game.world().find("StartupErrorPanel"), nullptr);
    const std::string words = game.textOf("Message");
    EXPECT_NE(words.find("Items.json"), std::string::npos) << words;
    EXPECT_NE(words.find("not valid JSON"), std::string::npos) << words;
    EXPECT_TRUE(engine::Log::contains("Items.json"));

    EXPECT_EQ(Managers::Prefs()->status(), ManagerStatus::Started);
    EXPECT_EQ(Managers::Player()->status(), ManagerStatus::Started);
    const std::vector<IGameManager*> all = theTenInStartOrder();
    // Skips Prefs and Player, which start before the catalogue is needed. Database, third in the
    // order, and all after it must still be shut.
    for (auto later = all.begin() + 2; later != all.end(); ++later) EXPECT_EQ((*later)->status(), ManagerStatus::Shutdown);
    EXPECT_EQ(game.world().find("Character"), nullptr);
    EXPECT_EQ(game.world().find("HudCanvas"), nullptr);
    EXPECT_FALSE(managersOf(game).startupFinished());
  });
  expectSaveUnchanged();
}

TEST_F(ManagersBrokenStart, ABrokenNeedsTuningStartsNoManagerAtAll) {
  // Valid JSON this time, but decSpeed is a word where a number belongs. The message must name
  // both the file and the path to the value.
  assets_.write("tuning/needs.json", R"({"EatManager": {"incSpeed": 0.1, "decSpeed": "slow", "incValue": 0}})");
  startAndLeave([](HeadlessGame& game) {
    const std::string words = game.textOf("Message");
    EXPECT_NE(words.find("needs.json"), std::string::npos) << words;
    EXPECT_NE(words.find("\"EatManager\".\"decSpeed\""), std::string::npos) << words;
    // Unlike with a broken catalogue, not even Prefs and Player have started.
    for (IGameManager* manager : theTenInStartOrder()) EXPECT_EQ(manager->status(), ManagerStatus::Shutdown);
    EXPECT_EQ(game.world().find("Character"), nullptr);
  });
  expectSaveUnchanged();
}
