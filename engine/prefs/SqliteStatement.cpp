/*
 * Compiles one statement on construction, takes its parameters through bind, hands out rows
 * through step and finalizes it on destruction. A run steps to the end and resets, which also
 * clears the parameters, so they must be bound again before the next run.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  check(sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, int value) { check(sqlite3_bind_int(statement_, index, value)); }

void SqliteStatement::bind(int index, double value) {
  check(sqlite3_bind_double(statement_, index, value));
}

void SqliteStatement::bind(int index, std::string_view text) {
  check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool SqliteStatement::step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Reset at once so a failed write does not hold its transaction open.
  SqliteError error(rc & 0xff, sqlite3_errmsg(db_));
  // The error is built before this, since later calls may replace the connection's message.
  reset();
  throw error;
}

void SqliteStatement::run() {
  while (step()) {
  }
  reset();
}

void SqliteStatement::reset() {
  // The result is ignored: it only repeats a failure of the last step, which step() throws itself.
  sqlite3_reset(statement_);
  // Drops pointers to bound text that may not outlive this call.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(statement_, column); }

int SqliteStatement::columnInt(int column) const { return sqlite3_column_int(statement_, column); }

int64_t SqliteStatement::columnInt64(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::columnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
  // Text is fetched before its byte count, because fetching may convert the value and change its
  // length. NULL gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // Length from SQLite, not strlen: text may hold NUL bytes.
  return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}

void SqliteStatement::check(int rc) const {
  // The low byte is the primary code: 779 (SQLITE_CORRUPT_INDEX) becomes 11, SQLITE_CORRUPT, which
  // PrefsDatabase::isDamage matches.
  if (rc != SQLITE_OK) throw SqliteError(rc & 0xff, sqlite3_errmsg(db_));
}

}  // namespace engine
