/*
 * Gives tests scratch space on disk: an object makes a uniquely named directory, takes files at
 * paths relative to it, and deletes the whole tree when it is destroyed. Anything a test needs
 * from those files must be read before then. The free functions read and write whole files at any
 * path, byte for byte.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace support {

// A fresh directory under the system temp folder, removed with its contents at the end.
class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pc-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer that then holds the real
    // name.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Two copies would share one directory, and the first destroyed would delete it under the other.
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
  // Names of the entries in the directory starting with `prefix`.
  std::vector<std::string> entriesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }

private:
  std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
  // A file that can't be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace support
