/*
 * Checks how flags are read from and written to the active prefs store, and when pending writes
 * reach the disk. The flag tests make a store active, go through PrefsManager's static methods and
 * clear the active store before their own is destroyed. The last test runs the manager as a
 * component in a scene and drives it by focus changes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/Prefs.h"
#include "game/base/PrefsManager.h"
#include "support/SavedGame.h"
#include "tests/support/TempDir.h"

using game::PrefsManager;

namespace {

// One stored value and the answer expected from each of the three ways to ask for it.
struct BoolCase {
  std::optional<int> stored;  // none: the key is missing
  bool plain;                 // GetBool(key)
  bool withTrueDefault;       // GetBool(key, true)
  bool withFalseDefault;      // GetBool(key, false)
};

// GoogleTest finds this by argument lookup to print a failing case, so it must stay in the same
// namespace as BoolCase.
void PrintTo(const BoolCase& c, std::ostream* os) {
  if (c.stored)
    *os << "stored " << *c.stored;
  else
    *os << "missing";
}

class PrefsManagerGetBool : public ::testing::TestWithParam<BoolCase> {};

}  // namespace

TEST_P(PrefsManagerGetBool, ReadsTrueExactlyForAStoredOne) {
  auto store = engine::Prefs::inMemory();
  engine::Prefs::setActive(store.get());
  const BoolCase& c = GetParam();
  if (c.stored) store->setInt("flag", *c.stored);
  EXPECT_EQ(PrefsManager::GetBool("flag"), c.plain);
  EXPECT_EQ(PrefsManager::GetBool("flag", true), c.withTrueDefault);
  EXPECT_EQ(PrefsManager::GetBool("flag", false), c.withFalseDefault);
  engine::Prefs::setActive(nullptr);
}

// The default counts only when the key is missing: a stored 2 or -1 reads false even when the
// default is true.
INSTANTIATE_TEST_SUITE_P(StoredValues, PrefsManagerGetBool,
                         ::testing::Values(BoolCase{1, true, true, true}, BoolCase{0, false, false, false},
                                           BoolCase{2, false, false, false}, BoolCase{-1, false, false, false},
                                           BoolCase{std::nullopt, false, true, false}));

TEST(PrefsManagerSetBool, StoresOneAndZeroWithoutFlushing) {
  support::TempDir dir;
  auto store = engine::Prefs::openFile(dir.path() / "prefs.sqlite3");
  engine::Prefs::setActive(store.get());
  PrefsManager::SetBool("yes", true);
  PrefsManager::SetBool("no", false);
  EXPECT_EQ(store->getInt("yes"), 1);
  // The fallback of 7 tells a stored 0 from a missing key, which would give 7.
  EXPECT_EQ(store->getInt("no", 7), 0);
  engine::Prefs::setActive(nullptr);
  // Closes the store without save(), so the reopened file shows that SetBool alone wrote nothing
  // to disk.
  store.reset();
  EXPECT_FALSE(engine::Prefs::openFile(dir.path() / "prefs.sqlite3")->hasKey("yes"));
}

TEST(PrefsManagerFlush, LosingFocusFlushesPendingWritesAndRegainingItWritesNothing) {
  support::SavedGame saved;
  support::HeadlessGame& game = saved.game();
  // PrefsManager is the only component in this scene.
  game.world().registerScene(5, "PrefsOnly", [](engine::World& w) { w.createObject("Prefs").addComponent<PrefsManager>(); });
  game.load("PrefsOnly");
  auto stored = [&] { return saved.onDisk()->getString("CharacterName"); };

  saved.store().setString("CharacterName", "Momo");
  // Focus is regained first, while the write is still pending; after a flush, a wrong write here
  // would go unnoticed.
  game.regainFocus();
  EXPECT_EQ(stored(), "");
  game.loseFocus();
  EXPECT_EQ(stored(), "Momo");
}
