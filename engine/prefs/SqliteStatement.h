#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, kept for the life of its connection and reused after reset().
// Every failure throws SqliteError.
class SqliteStatement {
public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1. Text is not copied: it must outlive the next step().
  void bind(int index, int value);
  void bind(int index, double value);
  void bind(int index, std::string_view text);

  // Returns true while a row is ready, false when the statement is done.
  bool step();
  // Runs a statement that returns no rows (or whose rows are of no interest) and resets it.
  void run();
  void reset();

  int columnType(int column) const;
  int columnInt(int column) const;
  int64_t columnInt64(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;

private:
  void check(int rc) const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
