#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call, with its primary result code so callers can tell a damaged
// file (corrupt, not a database) from a passing trouble (busy, no permission).
class SqliteError : public std::runtime_error {
public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

private:
  int code_;
};

}  // namespace engine
