#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads files whose path or content comes from outside the program. Only a regular file is
// opened (a FIFO, a device or a folder would block or never end), and only up to a size that
// the caller names, so a hostile path cannot hang the game or fill its memory.
class RegularFile {
public:
  // The whole file; none, with the reason in `error`, when it is missing, not a regular file,
  // larger than `maxBytes` or unreadable.
  static std::optional<std::string> read(const std::filesystem::path& file, size_t maxBytes, std::string& error);
};

}  // namespace engine
