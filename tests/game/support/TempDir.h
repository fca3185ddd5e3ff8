/*
 * Gives a test files of its own on disk, filled by paths relative to the folder; keep the object
 * alive as long as anything still uses them.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace support {

// A fresh directory under the system temp folder, removed with its contents at the end.
class TempDir {
public:
  TempDir() {
    // mkdtemp replaces the six X's in place, hence the writable string, and path_ is set only once
    // the folder exists.
    std::string pattern = (std::filesystem::temp_directory_path() / "pc-game-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would make two owners remove the same folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void write(const std::filesystem::path& relative, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary | std::ios::trunc) << bytes;
  }
  void copyFrom(const std::filesystem::path& source, const std::filesystem::path& relative) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::filesystem::copy_file(source, path_ / relative, std::filesystem::copy_options::overwrite_existing);
  }

private:
  std::filesystem::path path_;
};

}  // namespace support
