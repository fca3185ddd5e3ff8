#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Files of a cache folder that is never trusted: each holds its whole key and a fingerprint of
// its contents, so a file that is cut short, damaged, left from other data or simply someone
// else's reads as absent, and the caller makes the thing again. The file's name comes from the
// key's fingerprint, never from outside text, so no key can point outside the folder.
class CheckedCacheFile {
public:
  // The contents stored under `key`; none when there is no such file, it is larger than
  // `maxBytes`, or any check fails.
  static std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& folder, std::string_view key,
                                                        std::string_view suffix, size_t maxBytes);
  // Replaces what is stored under `key` whole or not at all (a new file renamed over the old
  // one). False when the folder or the file cannot be written; a cache that cannot keep
  // anything only costs time.
  static bool write(const std::filesystem::path& folder, std::string_view key, std::string_view suffix,
                    const std::vector<std::uint8_t>& contents);
  // Where `key` is stored.
  static std::filesystem::path fileFor(const std::filesystem::path& folder, std::string_view key,
                                       std::string_view suffix);
};

}  // namespace engine
