/*
 * Exercises the preference store from single values in memory to files that are locked, misplaced
 * or altered by other programs. Reads and writes work on values in memory, and save is the step
 * that carries them to the SQLite file, so many tests close a store and open the same path again
 * to see what was kept. Bad data is expected to give the caller's default and a counted log line
 * rather than an error to handle. The log, the active store, the working directory and the
 * environment are shared by the process, so tests clear or restore the ones they depend on.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsDatabase.h"
#include "prefs_TempDir.h"

using engine::Log;
using engine::LogLevel;
using engine::Prefs;

namespace {

size_t linesAt(LogLevel level) {
  size_t n = 0;
  // A comparison adds 1 when true and 0 when false.
  for (const auto& line : Log::lines()) n += line.level == level;
  return n;
}
size_t errorLines() { return linesAt(LogLevel::Error); }
size_t warningLines() { return linesAt(LogLevel::Warning); }

// Gives each test its own directory and an empty log. Calling open() again after the earlier store
// is gone stands for a restart of the program.
class PrefsFileTest : public ::testing::Test {
protected:
  void SetUp() override { Log::clear(); }
  // A temporary from this call lives until the end of the statement, so open()->hasKey(...) opens,
  // reads and closes.
  std::unique_ptr<Prefs> open() { return Prefs::openFile(dir.store()); }

  PrefsTempDir dir;
};

TEST(PrefsValues, ReadsGiveTheStoredValueOrTheCallersDefault) {
  auto prefs = Prefs::inMemory();
  EXPECT_EQ(prefs->getInt("coins"), 0);
  EXPECT_EQ(prefs->getFloat("volume"), 0.0f);
  EXPECT_EQ(prefs->getString("name"), "");
  EXPECT_EQ(prefs->getInt("coins", 42), 42);
  EXPECT_EQ(prefs->getFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(prefs->getString("name", "Bibi"), "Bibi");

  prefs->setInt("coins", -7);
  prefs->setFloat("volume", 0.25f);
  prefs->setString("name", "Momo");
  EXPECT_EQ(prefs->getInt("coins", 42), -7);
  EXPECT_EQ(prefs->getFloat("volume", 0.5f), 0.25f);
  EXPECT_EQ(prefs->getString("name", "Bibi"), "Momo");
}

TEST(PrefsValues, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
  auto prefs = Prefs::inMemory();
  // The latest write decides the type of a key, and reads of another type do not convert: the int
  // 5 is not read as 5.0, nor the text "5" further down as the number 5.
  prefs->setInt("k", 5);
  EXPECT_EQ(prefs->getFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(prefs->getString("k", "d"), "d");

  prefs->setFloat("k", 2.5f);
  EXPECT_EQ(prefs->getInt("k", 9), 9);
  EXPECT_EQ(prefs->getFloat("k"), 2.5f);

  prefs->setString("k", "5");
  EXPECT_EQ(prefs->getInt("k", 9), 9);
  EXPECT_EQ(prefs->getFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(prefs->getString("k"), "5");
}

TEST(PrefsValues, HasKeyFollowsWritesAndDeletes) {
  auto prefs = Prefs::inMemory();
  EXPECT_FALSE(prefs->hasKey("a"));
  prefs->setInt("a", 1);
  prefs->setString("b", "");
  EXPECT_TRUE(prefs->hasKey("a"));
  EXPECT_TRUE(prefs->hasKey("b")) << "an empty string is still a value";

  prefs->deleteKey("a");
  // Deleting a key that does not exist must be harmless and leave the others alone.
  prefs->deleteKey("never-set");
  EXPECT_FALSE(prefs->hasKey("a"));
  EXPECT_EQ(prefs->getInt("a", 3), 3);
  EXPECT_TRUE(prefs->hasKey("b"));

  prefs->deleteAll();
  EXPECT_FALSE(prefs->hasKey("b"));
  prefs->setInt("c", 1);
  prefs->save();
  EXPECT_EQ(prefs->getInt("c"), 1) << "an in-memory save keeps the values";
}

TEST_F(PrefsFileTest, WritesReachTheFileOnlyWithSave) {
  {
    auto prefs = open();
    prefs->setInt("coins", 10);
  }
  // The first store was closed without a save, so its change is lost; closing does not save on its
  // own.
  EXPECT_FALSE(open()->hasKey("coins"));
  {
    auto prefs = open();
    prefs->setInt("coins", 10);
    prefs->setFloat("volume", 0.75f);
    prefs->setString("name", "Momo");
    prefs->save();
    // Changed after the save, so the reopened store must still give 10.
    prefs->setInt("coins", 11);
  }
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("coins"), 10);
  EXPECT_EQ(reopened->getFloat("volume"), 0.75f);
  EXPECT_EQ(reopened->getString("name"), "Momo");
  EXPECT_EQ(errorLines(), 0u);
}

TEST_F(PrefsFileTest, TypeChangesAndDeletesPersistAfterSave) {
  {
    auto prefs = open();
    prefs->setInt("switch", 1);
    prefs->setInt("gone", 2);
    prefs->setInt("kept", 3);
    prefs->save();
    // The new type has to replace the stored int, not sit beside it; the later getInt falling back
    // to -1 shows that no int is left.
    prefs->setString("switch", "one");
    prefs->deleteKey("gone");
    prefs->save();
  }
  {
    auto prefs = open();
    EXPECT_EQ(prefs->getString("switch"), "one");
    EXPECT_EQ(prefs->getInt("switch", -1), -1);
    EXPECT_FALSE(prefs->hasKey("gone"));
    EXPECT_EQ(prefs->getInt("kept"), 3);
    // Left unsaved on purpose: the next open must still find the old keys.
    prefs->deleteAll();
  }
  EXPECT_TRUE(open()->hasKey("kept")) << "deleteAll is a change like any other: kept only by save";
  {
    auto prefs = open();
    prefs->deleteAll();
    // Set after deleteAll but before the same save, so the save has to remove the old keys and
    // still keep this one.
    prefs->setInt("after", 4);
    prefs->save();
  }
  auto prefs = open();
  EXPECT_FALSE(prefs->hasKey("kept"));
  EXPECT_FALSE(prefs->hasKey("switch"));
  EXPECT_EQ(prefs->getInt("after"), 4);
}

TEST_F(PrefsFileTest, AwkwardKeysAndValuesRoundTrip) {
  std::string large;
  // The size is tested before each line is added, so the text ends at 10 KiB or slightly above.
  for (int i = 0; large.size() < 10 * 1024; ++i) large += "line " + std::to_string(i) + " 'q' \"dq\" ; % é\n";
  // These would break if they were pasted into SQL, used as a format or cut at a zero byte. The
  // strings with an inner nul give their length explicitly, as 3 + 1 + 6 = 10 for the first,
  // because a plain literal would end at the nul. The empty key is a valid key too.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"it's", "say \"hi\" and 'bye'"},
      {"'; DROP TABLE prefs; --", "\"); DELETE FROM prefs; --"},
      {"100%", "%s %d %n %%"},
      {"ключ 鍵 🐾", "Ünïcödé значение 値 🐶"},
      {"", "the empty key"},
      {"empty value", ""},
      {std::string("nul\0inside", 10), std::string("a\0b\0c", 5)},
      {"tabs\tand\nnewlines\r\n", "back\\slash \\0 \\n"},
      {"?1 :name @x $y", "?2"},
      {"large value", large},
      {large, "large key"},
  };
  {
    auto prefs = open();
    for (const auto& [key, value] : cases) prefs->setString(key, value);
    prefs->save();
  }
  auto prefs = open();
  for (const auto& [key, value] : cases) {
    // Cut to 40 bytes because one of the keys is more than 10 KiB long.
    SCOPED_TRACE(key.substr(0, 40));
    // The default differs from all stored values, so a lost entry is not mistaken for an empty
    // string.
    EXPECT_EQ(prefs->getString(key, "<missing>"), value);
  }
  EXPECT_EQ(errorLines(), 0u);
}

TEST_F(PrefsFileTest, NumbersKeepEveryBitAndNoNumberReadsAsTheDefault) {
  const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // These are values that a detour through short decimal text could change. A float has 24 bits of
  // precision, so 16777217.0f is already 16777216 when it is stored, and the comparison uses that
  // same rounded value.
  const std::vector<float> floats = {0.1f, -0.0f, std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::denorm_min(), 16777217.0f};
  {
    auto prefs = open();
    for (size_t i = 0; i < ints.size(); ++i) prefs->setInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) prefs->setFloat("f" + std::to_string(i), floats[i]);
    prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->setFloat("inf", -std::numeric_limits<float>::infinity());
    prefs->save();
  }
  // Drops whatever the writing store logged, so the count at the end covers only loading and
  // reading.
  Log::clear();
  auto prefs = open();
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(prefs->getInt("i" + std::to_string(i), 1), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    const float read = prefs->getFloat("f" + std::to_string(i), 1);
    EXPECT_EQ(read, floats[i]);
    // -0.0f == 0.0f is true, so only the sign bit shows whether the minus survived.
    EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
  }
  // A value that is no number would stop every sum it enters: it is damage, one line each.
  EXPECT_EQ(prefs->getFloat("nan", 1), 1);
  EXPECT_EQ(prefs->getFloat("inf", 1), 1);
  EXPECT_EQ(warningLines(), 2u);
}

TEST_F(PrefsFileTest, AFailedSaveIsLoggedAndKeepsTheChangesForTheNextSave) {
  auto prefs = open();
  prefs->setInt("coins", 1);
  prefs->save();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.store().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's own save cannot get it until
  // the ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs->setInt("coins", 2);
  prefs->save();
  EXPECT_EQ(errorLines(), 1u);
  EXPECT_TRUE(Log::contains("Could not save preferences to " + dir.store().string()));
  // The failed save must not roll the value in memory back to 1.
  EXPECT_EQ(prefs->getInt("coins"), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again before this save, so 2 can reach the file only if the failed change was
  // still pending.
  prefs->save();
  // Closed first, so the value below is read from the file and not from this store.
  prefs.reset();
  EXPECT_EQ(open()->getInt("coins"), 2);
  EXPECT_EQ(errorLines(), 1u);
}

TEST_F(PrefsFileTest, AnUnusableLocationGivesAWorkingStoreInMemory) {
  // One path lies in a directory that does not exist, which openFile does not create, and the
  // other is itself a directory.
  const std::vector<std::filesystem::path> unusable = {dir.path() / "missing" / "prefs.sqlite3", dir.path()};
  for (const auto& file : unusable) {
    SCOPED_TRACE(file.string());
    Log::clear();
    auto prefs = Prefs::openFile(file);
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_TRUE(Log::contains("Cannot use preference store " + file.string()));
    prefs->setInt("coins", 3);
    // Saving a fallback store adds no file; the values simply stay in memory.
    prefs->save();
    EXPECT_EQ(prefs->getInt("coins"), 3);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
  EXPECT_TRUE(dir.entriesStartingWith("").empty()) << "nothing was created or moved";
}

TEST_F(PrefsFileTest, AFileNameIsNeverReadAsAnSqliteUri) {
  const auto previous = std::filesystem::current_path();
  // The relative name must begin with "file:" to look like a URI, so the test moves into its own
  // directory. The working directory belongs to the whole process and is put back below.
  std::filesystem::current_path(dir.path());
  {
    auto prefs = Prefs::openFile("file:prefs?mode=memory");
    prefs->setInt("coins", 5);
    prefs->save();
  }
  // Taken as a URI, mode=memory would give a database that vanishes on closing, and this second
  // open would find no coins.
  EXPECT_EQ(Prefs::openFile("file:prefs?mode=memory")->getInt("coins"), 5);
  std::filesystem::current_path(previous);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "file:prefs?mode=memory"));
}

TEST(PrefsActive, IsAnInMemoryStoreUntilOneIsSetAndAfterItIsGone) {
  // The reference is kept so that later checks can compare addresses, showing that the very same
  // store returns with its value.
  Prefs& fallback = Prefs::active();
  fallback.setInt("where", 1);

  auto store = Prefs::inMemory();
  Prefs::setActive(store.get());
  EXPECT_EQ(&Prefs::active(), store.get());
  Prefs::active().setInt("where", 2);
  EXPECT_EQ(store->getInt("where"), 2);

  // Destroys the store while it is still the active one; active() must then give the fallback and
  // not a pointer to freed memory.
  store.reset();
  EXPECT_EQ(&Prefs::active(), &fallback) << "a destroyed store never stays active";
  EXPECT_EQ(Prefs::active().getInt("where"), 1);

  auto other = Prefs::inMemory();
  Prefs::setActive(other.get());
  // Null is the explicit way back to the fallback, used here while the other store still exists.
  Prefs::setActive(nullptr);
  EXPECT_EQ(&Prefs::active(), &fallback);
}

// Saves the two environment variables before each test and restores them afterwards, because the
// tests change them for the whole process.
class PrefsLocation : public ::testing::Test {
protected:
  void SetUp() override {
    saveVariable("XDG_DATA_HOME");
    saveVariable("HOME");
  }
  void TearDown() override {
    // A variable that was unset before is removed again rather than set to an empty string.
    for (const auto& [name, value] : saved_)
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  static void set(const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
  }

private:
  void saveVariable(const char* name) {
    const char* value = std::getenv(name);
    // The text is copied because a later setenv may invalidate the pointer from getenv; nullopt
    // keeps "unset" distinct from "empty".
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PrefsLocation, DefaultDirectoryFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* dataHome;
    const char* expected;
  };
  // Only an absolute path counts. An empty or relative value is treated like an unset one and
  // falls back to the directory under HOME.
  const Case cases[] = {
      {"/data/me", "/data/me/a-game"},
      {nullptr, "/home/me/.local/share/a-game"},
      {"", "/home/me/.local/share/a-game"},
      {"relative/data", "/home/me/.local/share/a-game"},
  };
  set("HOME", "/home/me");
  for (const Case& c : cases) {
    // A null pointer must not reach the trace message as text, so the unset case gets a label.
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(Prefs::defaultDirectory("a-game"), std::filesystem::path(c.expected));
  }
}

TEST_F(PrefsLocation, FileInCreatesTheMissingDirectory) {
  PrefsTempDir dir;
  const auto nested = dir.path() / "a" / "b";
  EXPECT_EQ(Prefs::fileIn(nested), nested / "prefs.sqlite3");
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // The second call meets the directory made by the first and must give the same path instead of
  // failing.
  EXPECT_EQ(Prefs::fileIn(nested), nested / "prefs.sqlite3") << "an existing directory is fine";
}

}  // namespace

namespace {

// Rows written behind the store's back, as another program or an old build might.
void writeRaw(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A fatal failure here leaves only this helper, not the calling test, but it does keep
  // sqlite3_exec from running on a database that did not open.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(PrefsFileTest, EntriesThatCannotBeTheirKindAreSkippedOneLineEachAndTheRestKept) {
  // Gives the file its prefs table, which the raw inserts need.
  open()->save();
  // The second column is the kind: rows with 0 are read back as int, 1 as float and 2 as string.
  // The first three rows hold something that does not fit their kind.
  writeRaw(dir.store(),
           "INSERT INTO prefs VALUES('coins', 0, 1099511627776);"  // 2^40: its low 32 bits are 0
           "INSERT INTO prefs VALUES('level', 0, 'three');"
           "INSERT INTO prefs VALUES('xp', 1, NULL);"
           "INSERT INTO prefs VALUES('name', 2, 'Bibi');");
  Log::clear();
  auto prefs = open();
  // Cutting 2^40 down to an int would give 0, a believable number of coins; getting 50 shows that
  // the entry was skipped instead.
  EXPECT_EQ(prefs->getInt("coins", 50), 50);
  EXPECT_EQ(prefs->getInt("level", 1), 1);
  EXPECT_EQ(prefs->getFloat("xp", 0), 0);
  EXPECT_EQ(prefs->getString("name"), "Bibi");
  EXPECT_EQ(warningLines(), 3u);
}

TEST_F(PrefsFileTest, AValueReadAsAnotherKindOrOutOfRangeIsReportedOncePerKey) {
  auto prefs = Prefs::inMemory();
  prefs->setString("coins", "100");
  prefs->setInt("StrokaLevel1", -5);
  // Six bad reads, two keys in each of three rounds, must add up to two warnings, so a read
  // repeated every frame does not flood the log.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(prefs->getInt("coins", 50), 50);
    // The stored -5 is replaced by the default of 100, not clamped to the nearest limit, which
    // would be 0.
    EXPECT_EQ(prefs->getIntInRange("StrokaLevel1", 100, 0, 100), 100);
  }
  EXPECT_EQ(warningLines(), 2u);
  EXPECT_TRUE(Log::contains("Preference 'coins' holds text, not a whole number; it reads as its default"));
  EXPECT_TRUE(Log::contains("Preference 'StrokaLevel1' holds -5, outside 0..100; it reads as its default"));
}

}  // namespace

namespace {

TEST_F(PrefsFileTest, WhatThePlayerIsToldAboutTheStore) {
  EXPECT_EQ(open()->notice(), "") << "a store that opens as it should needs no word";

  support::TempDir blocked;
  // The temporary stream closes at the end of this statement, so the file exists before the next
  // line uses it as if it were a directory. No store can be created below a regular file.
  std::ofstream(blocked.path() / "file") << "not a folder";
  auto nowhere = Prefs::openFile(blocked.path() / "file" / "prefs.sqlite3");
  EXPECT_NE(nowhere->notice().find("cannot be saved"), std::string::npos) << nowhere->notice();

  writeBytes(dir.store(), "Remember: feed Bibi at 8.\n");
  auto fresh = open();
  // The search text stops at ".damaged-" because the time stamp that follows differs from run to
  // run.
  EXPECT_NE(fresh->notice().find("a new one has started. The old file is kept as " + dir.store().string() +
                                 ".damaged-"),
            std::string::npos)
      << fresh->notice();
}

TEST_F(PrefsFileTest, AStoreThatCannotBeWrittenIsReadAsSaved) {
  {
    auto prefs = open();
    prefs->setInt("coins", 7);
    prefs->save();
  }
  const auto values = engine::PrefsDatabase::readOnly(dir.store());
  // Fatal, because the next line dereferences the result, which tests false when there is no file
  // to read.
  ASSERT_TRUE(values);
  // std::get throws if the entry holds another type, so this checks the kind as well as the
  // number.
  EXPECT_EQ(std::get<int>(values->at("coins")), 7);
  EXPECT_FALSE(engine::PrefsDatabase::readOnly(dir.path() / "missing.sqlite3"));
}

}  // namespace
