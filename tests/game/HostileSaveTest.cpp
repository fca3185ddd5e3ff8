// Saved values that another program, an old build or a hostile hand left in the store: each is
// repaired with one log line, never computed with as it stands.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/Stroksi.h"
#include "support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

using game::Managers;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A test first writes its damaged values into store_ and then calls start(), which builds the game
// on that store. A value written later would miss the loading that repairs it.
class HostileSaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    assets_.copyFrom(PC_FIXTURES_DIR "/catalogue/small.json", "Items.json");
    assets_.copyFrom(PC_ASSETS_DIR "/tuning/needs.json", "tuning/needs.json");
    // Makes the store look like one left by an earlier run, which is the situation damaged values
    // come from.
    store_->setInt("firstLaunch", 1);
  }

  // The asset root has to be set before the scene loads, because loading reads the catalogue and
  // the tuning. The log is cleared just before the load, so warningsAbout() sees what loading and
  // the two frames wrote and nothing older.
  support::HeadlessGame& start() {
    game_.emplace(store_.get());
    engine::Resources::setAssetRoot(assets_.path());
    engine::Log::setEcho(false);
    engine::Log::clear();
    game_->load("MainScene");
    game_->step(2);
    return *game_;
  }

  // Counts lines, not occurrences, and only those at warning level: the comparison yields a bool,
  // which adds 0 or 1.
  static size_t warningsAbout(const std::string& words) {
    size_t n = 0;
    for (const auto& line : engine::Log::lines())
      n += line.level == engine::LogLevel::Warning && line.text.find(words) != std::string::npos;
    return n;
  }

  // Declared before game_, which keeps a plain pointer to it: members are destroyed in reverse
  // order, so the game goes first.
  std::unique_ptr<engine::Prefs> store_ = engine::Prefs::inMemory();
  support::TempDir assets_;
  std::optional<support::HeadlessGame> game_;
};

struct StoredCase {
  const char* name;
  std::function<void(engine::Prefs&)> store;
  std::function<void()> expect;  // after two frames of the house
  const char* logged;            // words of the one warning
};
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class HostileStoredValues : public HostileSaveTest, public ::testing::WithParamInterface<StoredCase> {};

// Repairs differ by kind of damage: a negative balance becomes 0, while coins of the wrong type
// fall back to the default of 50. The meter cases check a range or finiteness instead of an exact
// value, since a meter may already have moved during the two frames.
const StoredCase kStoredCases[] = {
    {"negative coins start at 0", [](auto& p) { p.setInt("coins", -40); },
     [] { EXPECT_EQ(Managers::Coin()->value, 0); }, "below 0"},
    {"a level past the table is its top", [](auto& p) { p.setInt("level", 99); },
     [] { EXPECT_EQ(Managers::Level()->level(), 4); }, "past the highest"},
    {"a StrokaLevel1 of INT_MIN is no level", [](auto& p) { p.setInt("StrokaLevel1", kIntMin); },
     [] { EXPECT_EQ(game::Stroksi::StrokaLevel, 100); }, "StrokaLevel1"},
    {"a NaN xp reads as none", [](auto& p) { p.setFloat("xp", kNaN); },
     [] { EXPECT_EQ(Managers::Level()->xp(), 0.f); }, "no finite number"},
    {"a NaN meter reads as empty", [](auto& p) { p.setFloat("eatValue", kNaN); },
     [] { EXPECT_TRUE(std::isfinite(Managers::Player()->eat->value)); }, "no finite number"},
    {"a meter above 100 is 100", [](auto& p) { p.setFloat("playValue", 250); },
     [] { EXPECT_LE(Managers::Player()->play->value, 100.f); }, "outside 0..100"},
    {"coins stored as text read as the default", [](auto& p) { p.setString("coins", "100"); },
     [] { EXPECT_EQ(Managers::Coin()->value, 50); }, "holds text, not a whole number"},
    {"a time of save past the month reads as none", [](auto& p) { p.setInt("timeOnSave", kIntMin); },
     [] { EXPECT_GE(Managers::Player()->eat->value, 0.f); }, "timeOnSave"},
};

// Exactly one warning is wanted: 0 would mean a silent repair, and 2 or more that the damaged
// value was met again, for instance on the second frame.
TEST_P(HostileStoredValues, AreRepairedWithOneWarning) {
  GetParam().store(*store_);
  start();
  GetParam().expect();
  EXPECT_EQ(warningsAbout(GetParam().logged), 1u);
}

// The case names are sentences, but GoogleTest takes only letters, digits and underscores, so "a
// NaN xp reads as none" becomes "a_NaN_xp_reads_as_none". The cast is needed because isalnum is
// undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Damaged, HostileStoredValues, ::testing::ValuesIn(kStoredCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// Only 5 coins fit below the limit and 20 are added, so a plain int sum would overflow by 15. The
// sum has to stop at the limit, in the manager and in the store alike.
TEST_F(HostileSaveTest, CoinsStopAtTheLimitInsteadOfWrapping) {
  store_->setInt("coins", kIntMax - 5);
  start();
  Managers::Coin()->AddCoins(20);
  EXPECT_EQ(Managers::Coin()->value, kIntMax);
  game_->step(3);  // the per-frame refresh keeps the balance where it is
  EXPECT_EQ(Managers::Coin()->value, kIntMax);
  EXPECT_EQ(store_->getInt("coins"), kIntMax);
}

// The reward has no room left in the balance, yet the level must still rise.
TEST_F(HostileSaveTest, ALevelRewardOnAFullBalanceKeepsItFull) {
  store_->setInt("coins", kIntMax);
  start();
  Managers::Level()->addXp(100);  // level 2 pays 20
  EXPECT_EQ(Managers::Level()->level(), 2);
  EXPECT_EQ(Managers::Coin()->value, kIntMax);
}

// Meters fall by whole points, so a fall from 0.25 would give -0.75 if it were not stopped at 0.
TEST_F(HostileSaveTest, AMeterLeftFractionalByTheTimeAwayEndsAtZero) {
  store_->setFloat("eatValue", 0.25f);
  start();
  game_->run(5.f);
  EXPECT_EQ(Managers::Player()->eat->value, 0.f);
  Managers::Player()->AutoSavePlayerData();
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store_->getFloat("eatValue", -1), 0.f);
}

}  // namespace
