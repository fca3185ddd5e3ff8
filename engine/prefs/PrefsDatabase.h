#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine {

// The SQLite file behind a preference store: one table of typed values, written in WAL mode.
// Every failure throws SqliteError; a damaged file fails with SQLITE_CORRUPT or SQLITE_NOTADB.
class PrefsDatabase {
public:
  using Values = std::unordered_map<std::string, PrefValue>;
  // One key to write; a null value deletes the key.
  struct Change {
    const std::string* key;
    const PrefValue* value;
  };

  // Opens (or creates) the file, checks its integrity and reads every value into `values`.
  static std::unique_ptr<PrefsDatabase> open(const std::filesystem::path& file, Values& values);
  ~PrefsDatabase();

  // The values of a sound store of ours opened for reading only (a folder that cannot be
  // written, a full disk); none when it cannot be read that way either.
  static std::optional<Values> readOnly(const std::filesystem::path& file);

  // Applies the changes in one transaction: all of them land, or none.
  void commit(bool clearFirst, const std::vector<Change>& changes);

  // True for the failures of open() that mean the file itself is broken.
  static bool isDamage(int sqliteCode);

private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  explicit PrefsDatabase(Connection connection);
  static Connection connect(const std::filesystem::path& file);
  static void checkIntegrity(sqlite3* db);
  static Values readAll(sqlite3* db);
  static std::optional<Values> readAllFrom(const std::string& name, int flags);
  void write(const Change& change);

  Connection connection_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
};

}  // namespace engine
