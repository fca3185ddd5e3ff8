#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

// FULL syncs the log on every commit: a save that returned survives a power cut too,
// not only a killed process.
constexpr const char* kJournal =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
// Long enough to outwait another open copy of the game, short enough not to freeze this one.
constexpr int kBusyTimeoutMs = 1000;

void execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return;
  SqliteError error(rc & 0xff, message ? message : sqlite3_errstr(rc));
  sqlite3_free(message);
  throw error;
}

bool knownKind(int kind) { return kind >= 0 && kind < int(std::variant_size_v<PrefValue>); }

PrefValue readValue(const SqliteStatement& row, int kind) {
  switch (kind) {
    case 0: return row.columnInt(2);
    // SQLite keeps a NaN as NULL.
    case 1:
      return row.columnType(2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                              : float(row.columnDouble(2));
    default: return row.columnText(2);
  }
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

std::unique_ptr<PrefsDatabase> PrefsDatabase::open(const std::filesystem::path& file, Values& values) {
  Connection connection = connect(file);
  try {
    checkIntegrity(connection.get());
    execute(connection.get(), kSchema);
    values = readAll(connection.get());
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(connection)));
    // Only a file that proved to be ours is switched to WAL; anything else stays as found.
    execute(database->connection_.get(), kJournal);
    return database;
  } catch (const SqliteError& error) {
    // A sound SQLite file whose tables do not fit ours is some other program's database.
    if (error.code() != SQLITE_ERROR) throw;
    throw SqliteError(SQLITE_NOTADB, std::string("not a preference store: ") + error.what());
  }
}

PrefsDatabase::PrefsDatabase(Connection connection)
    : connection_(std::move(connection)),
      begin_(connection_.get(), "BEGIN IMMEDIATE"),
      commit_(connection_.get(), "COMMIT"),
      rollback_(connection_.get(), "ROLLBACK"),
      upsert_(connection_.get(),
              "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
      erase_(connection_.get(), "DELETE FROM prefs WHERE key = ?1"),
      eraseAll_(connection_.get(), "DELETE FROM prefs") {}

PrefsDatabase::~PrefsDatabase() {
  // A healthy store folds its log back into the file when it closes.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PrefsDatabase::Connection PrefsDatabase::connect(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection connection(raw);
  if (rc != SQLITE_OK)
    throw SqliteError(rc & 0xff, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(raw, 1);
  // Until the file has proved sound, closing must not write the log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return connection;
}

void PrefsDatabase::checkIntegrity(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA quick_check");
  const std::string verdict = check.step() ? check.columnText(0) : "no verdict";
  if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

PrefsDatabase::Values PrefsDatabase::readAll(sqlite3* db) {
  SqliteStatement row(db, "SELECT key, kind, value FROM prefs");
  Values values;
  int unknown = 0;
  while (row.step()) {
    const int kind = row.columnInt(1);
    if (knownKind(kind))
      values.insert_or_assign(row.columnText(0), readValue(row, kind));
    else
      ++unknown;
  }
  if (unknown > 0)
    Log::warning("Preference store: skipped " + std::to_string(unknown) + " entries of an unknown type");
  return values;
}

void PrefsDatabase::commit(bool clearFirst, const std::vector<Change>& changes) {
  begin_.run();
  try {
    if (clearFirst) eraseAll_.run();
    for (const Change& change : changes) write(change);
    commit_.run();
  } catch (const SqliteError&) {
    // Some errors end the transaction by themselves; then there is nothing to roll back.
    if (!sqlite3_get_autocommit(connection_.get())) rollback_.run();
    throw;
  }
}

void PrefsDatabase::write(const Change& change) {
  if (!change.value) {
    erase_.bind(1, *change.key);
    erase_.run();
    return;
  }
  upsert_.bind(1, *change.key);
  upsert_.bind(2, int(change.value->index()));
  std::visit([this](const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>)
      upsert_.bind(3, double(value));
    else
      upsert_.bind(3, value);
  }, *change.value);
  upsert_.run();
}

bool PrefsDatabase::isDamage(int sqliteCode) {
  return sqliteCode == SQLITE_CORRUPT || sqliteCode == SQLITE_NOTADB;
}

}  // namespace engine
