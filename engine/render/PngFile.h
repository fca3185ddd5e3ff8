#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

// Writes pictures as PNG files (screenshots, test output).
class PngFile {
public:
  // Straight-alpha RGBA rows, top to bottom. False, with a log line, when the file cannot be written.
  static bool write(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba);
};

}  // namespace engine
