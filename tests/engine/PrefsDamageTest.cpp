/*
 * Damages a saved preference file in many ways and checks that opening it keeps the old bytes
 * under a new name, logs one error and starts an empty store that works. Each kind of damage is a
 * named function on a path, and one parameterized test runs them all against a store filled by the
 * fixture. The later tests write small files by hand to cover companion files, repeated damage and
 * an empty file. The store must be closed before its file is changed, and the damaged bytes must
 * be read before it is opened again, because opening moves them away.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "prefs_TempDir.h"

using engine::Log;
using engine::LogLevel;
using engine::Prefs;

namespace {

// The same seed gives the same bytes on each run, so a failure can be repeated.
std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = char(random());
  return bytes;
}

std::vector<std::string> errorLines() {
  std::vector<std::string> errors;
  for (const auto& line : Log::lines())
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  return errors;
}

// One way to spoil a closed store file; the name serves both failure output and the generated test
// name.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> apply;
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

void truncateTo(const std::filesystem::path& file, std::uintmax_t size) {
  std::filesystem::resize_file(file, size);
}

// Replaces the bytes from offset to the end with as many others, so the size stays the same: in a
// file of 20480 bytes, offset 4096 changes the last 16384. The offset must not exceed the file
// size, or the unsigned subtraction wraps.
void overwriteFrom(const std::filesystem::path& file, size_t offset) {
  std::string bytes = readBytes(file);
  const std::string garbage = randomBytes(bytes.size() - offset, unsigned(offset));
  bytes.replace(offset, garbage.size(), garbage);
  writeBytes(file, bytes);
}

// The table has the name the store uses but other columns, so finding a table called prefs is not
// enough to accept the file.
void replaceWithForeignDatabase(const std::filesystem::path& file) {
  std::filesystem::remove(file);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
}

// Another program's tables and nothing of ours: never given our table, never switched to WAL.
void replaceWithUnrelatedDatabase(const std::filesystem::path& file) {
  std::filesystem::remove(file);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('feed Bibi');", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
}

// The cuts reach different depths: an SQLite header is 100 bytes, so 60 bytes leave it incomplete,
// while 1000 keep it whole but break the first page. Garbage from 4096 on leaves the beginning
// readable, so the damage only shows further in.
const Damage kDamages[] = {
    {"truncated to half", [](const auto& f) { truncateTo(f, std::filesystem::file_size(f) / 2); }},
    {"truncated inside the first page", [](const auto& f) { truncateTo(f, 1000); }},
    {"truncated inside the header", [](const auto& f) { truncateTo(f, 60); }},
    {"overwritten with garbage", [](const auto& f) { overwriteFrom(f, 0); }},
    {"garbage after the first page", [](const auto& f) { overwriteFrom(f, 4096); }},
    {"a text file", [](const auto& f) { writeBytes(f, "Remember: feed Bibi at 8.\n"); }},
    {"another program's database", replaceWithForeignDatabase},
    {"another program's database without our table", replaceWithUnrelatedDatabase},
};

class PrefsDamageTest : public ::testing::TestWithParam<Damage> {
protected:
  void SetUp() override {
    {
      // The inner scope closes the store before the test body touches its file.
      auto prefs = Prefs::openFile(dir.store());
      for (int i = 0; i < 50; ++i) prefs->setInt("key" + std::to_string(i), i);
      // A long value makes the file span several pages, which the cuts and the 4096 offset rely
      // on.
      prefs->setString("story", randomBytes(20000, 1));
      prefs->save();
    }
    // A fatal failure in SetUp keeps the test body from running on a file too small for the
    // damage.
    ASSERT_GT(std::filesystem::file_size(dir.store()), 3 * 4096u) << "damage needs a file of a few pages";
    Log::clear();
  }

  // The one aside store file (SQLite may have added companions), after checking its name
  // carries a time stamp.
  std::filesystem::path onlyAsideFile() const {
    std::vector<std::string> names;
    for (const auto& name : dir.entriesStartingWith("prefs.sqlite3.damaged-"))
      if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
    // The ASSERT macros return without a value and so cannot be used in this function; the empty
    // check below guards names[0] instead.
    EXPECT_EQ(names.size(), 1u);
    if (names.empty()) return {};
    // The whole name must match, as in prefs.sqlite3.damaged-20240131-235930, so anything after
    // the time would fail.
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(prefs\.sqlite3\.damaged-\d{8}-\d{6})"))) << names[0];
    return dir.path() / names[0];
  }

  PrefsTempDir dir;
};

TEST_P(PrefsDamageTest, IsMovedAsideWithOneLogLineAndAFreshStoreStarts) {
  GetParam().apply(dir.store());
  // Read after the damage and before the open, since afterwards this path holds the fresh store.
  const std::string damaged = readBytes(dir.store());

  auto prefs = Prefs::openFile(dir.store());

  const auto errors = errorLines();
  const auto aside = onlyAsideFile();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(dir.store().string() + " was damaged"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("moved it to " + aside.string()), std::string::npos) << errors[0];
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of raw bytes.
  EXPECT_TRUE(readBytes(aside) == damaged) << "the damaged file is kept as it was";

  EXPECT_FALSE(prefs->hasKey("key1"));
  prefs->setInt("fresh", 1);
  prefs->save();
  // Closes the fresh store, so the value read next must come from the file.
  prefs.reset();
  EXPECT_EQ(Prefs::openFile(dir.store())->getInt("fresh"), 1);
  EXPECT_EQ(errorLines().size(), 1u) << "the fresh store opens cleanly";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names: "truncated to half" becomes truncated_to_half.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

class PrefsDamagedFiles : public ::testing::Test {
protected:
  void SetUp() override { Log::clear(); }
  PrefsTempDir dir;
};

TEST_F(PrefsDamagedFiles, LogAndIndexFilesMoveAlongWithTheDamagedFile) {
  // The three files hold different texts, so a companion moved under the wrong name would show.
  writeBytes(dir.store(), "not a database");
  writeBytes(dir.store().string() + "-wal", "wal bytes");
  writeBytes(dir.store().string() + "-shm", "shm bytes");

  auto prefs = Prefs::openFile(dir.store());
  prefs->setInt("fresh", 1);
  prefs->save();

  const auto names = dir.entriesStartingWith("prefs.sqlite3.damaged-");
  // Being fatal, this check also guarantees that min_element below has something to point at. A
  // name sorts before the same name with a suffix, so the smallest is the main file.
  ASSERT_EQ(names.size(), 3u);
  // The shortest name is the file itself; its companions carry a suffix.
  const std::filesystem::path file = dir.path() / *std::min_element(names.begin(), names.end());
  EXPECT_EQ(readBytes(file), "not a database");
  EXPECT_EQ(readBytes(file.string() + "-wal"), "wal bytes");
  // SQLite rebuilds the index on open; moving it along is what counts.
  EXPECT_TRUE(std::filesystem::exists(file.string() + "-shm"));
  EXPECT_EQ(errorLines().size(), 1u);
}

TEST_F(PrefsDamagedFiles, TwoDamagedFilesInARowAreBothKept) {
  for (const char* text : {"first", "second"}) {
    writeBytes(dir.store(), text);
    // The returned store is dropped at once, so its file is closed before the next pass overwrites
    // it. Both passes can fall within one second, and even then the second aside file must not
    // replace the first.
    Prefs::openFile(dir.store());
  }
  std::vector<std::string> kept;
  for (const auto& name : dir.entriesStartingWith("prefs.sqlite3.damaged-"))
    kept.push_back(readBytes(dir.path() / name));
  // Sorted because the order in which the names are listed says nothing about which file was
  // damaged first.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(errorLines().size(), 2u);
}

TEST_F(PrefsDamagedFiles, AnEmptyFileIsANewStoreNotDamage) {
  // SQLite itself treats a file of zero length as a new database, so there is nothing to move
  // aside.
  writeBytes(dir.store(), "");
  auto prefs = Prefs::openFile(dir.store());
  prefs->setInt("fresh", 1);
  prefs->save();
  EXPECT_TRUE(dir.entriesStartingWith("prefs.sqlite3.damaged-").empty());
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
