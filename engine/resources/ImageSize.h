#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct ImageSize {
  int width = 0, height = 0;
};

// The pixel size an image file declares: a PNG's header, or an SVG root's width and height
// (its viewBox when those are missing or relative). None when the file tells nothing usable.
std::optional<ImageSize> readImageSize(const std::filesystem::path& file);
std::optional<ImageSize> pngSize(std::string_view bytes);
std::optional<ImageSize> svgSize(std::string_view text);

}  // namespace engine
