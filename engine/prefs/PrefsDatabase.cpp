#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

// In WAL mode NORMAL keeps every commit atomic and a killed process loses no save that returned;
// only a power cut or a crash of the machine may lose the last few saves (never corrupting the
// store), since the log is synced at checkpoints rather than on every commit.
constexpr const char* kJournal =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;";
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

// The stored value as its kind says, or why it cannot be one: a whole number must fit in 32 bits
// (SQLite would hand back only its low bits) and a number must be finite (a NaN is kept as NULL).
std::optional<PrefValue> readValue(const SqliteStatement& row, int kind, std::string& damage) {
  const int type = row.columnType(2);
  switch (kind) {
    case 0: {
      const int64_t value = row.columnInt64(2);
      if (type == SQLITE_INTEGER && value >= std::numeric_limits<int>::min() &&
          value <= std::numeric_limits<int>::max())
        return int(value);
      damage = type == SQLITE_INTEGER ? std::to_string(value) + " does not fit in 32 bits" : "no whole number";
      return std::nullopt;
    }
    case 1: {
      const double value = row.columnDouble(2);
      const bool number = type == SQLITE_FLOAT || type == SQLITE_INTEGER;
      if (number && std::isfinite(float(value))) return float(value);
      damage = "no finite number";
      return std::nullopt;
    }
    default: return row.columnText(2);
  }
}

// Ours is a file with no table at all (new) or with just our one table, as we make it.
bool isOurs(sqlite3* db) {
  SqliteStatement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  std::vector<std::string> names;
  while (tables.step()) names.push_back(tables.columnText(0));
  if (names.empty()) return true;
  if (names.size() != 1 || names.front() != "prefs") return false;
  SqliteStatement columns(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  std::vector<std::string> found;
  while (columns.step()) found.push_back(columns.columnText(0));
  return found == std::vector<std::string>{"key", "kind", "value"};
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

std::unique_ptr<PrefsDatabase> PrefsDatabase::open(const std::filesystem::path& file, Values& values) {
  Connection connection = connect(file);
  try {
    checkIntegrity(connection.get());
    // Some other program's database is never given our table nor switched to WAL.
    if (!isOurs(connection.get()))
      throw SqliteError(SQLITE_NOTADB, "not a preference store: it holds tables of some other program");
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

namespace {
// The file as an SQLite URI, every byte outside the plain ones escaped, marked immutable: our
// store is kept in WAL mode, which a reader cannot open in a folder it may not write (it would
// make the shared-memory file there), unless told the file will not change while it reads.
std::string immutableUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}
}  // namespace

std::optional<PrefsDatabase::Values> PrefsDatabase::readAllFrom(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Connection connection(raw);
  if (rc != SQLITE_OK) return std::nullopt;
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  try {
    checkIntegrity(raw);
    if (!isOurs(raw)) return std::nullopt;
    return readAll(raw);
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

// Read as any reader would, which also sees saves still in the log; a folder closed to
// writing takes the immutable way.
std::optional<PrefsDatabase::Values> PrefsDatabase::readOnly(const std::filesystem::path& file) {
  if (auto values = readAllFrom(file.string(), SQLITE_OPEN_READONLY)) return values;
  return readAllFrom(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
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
    if (!knownKind(kind)) {
      ++unknown;
      continue;
    }
    std::string damage;
    std::optional<PrefValue> value = readValue(row, kind, damage);
    // A damaged entry reads as missing, so its reader takes its default; the rest is kept.
    if (value)
      values.insert_or_assign(row.columnText(0), std::move(*value));
    else
      Log::warning("Preference store: skipped " + quote(row.columnText(0)) + ", which held " + damage);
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
