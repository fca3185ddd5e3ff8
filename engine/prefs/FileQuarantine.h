#pragma once
#include <filesystem>
#include <system_error>

namespace engine {

// Puts a damaged file out of the way without losing it: renamed next to where it was, with the
// time it was found in the name, and its SQLite companions (-wal, -shm) moved along.
class FileQuarantine {
public:
  // Returns where the file went; on failure sets `error` and returns an empty path.
  static std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& error);

private:
  static std::filesystem::path freeName(const std::filesystem::path& file);
  static std::filesystem::path companion(const std::filesystem::path& file, const char* suffix);
};

}  // namespace engine
