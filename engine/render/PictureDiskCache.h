#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RasterImage.h"

namespace engine {

// Rasterised pictures kept between runs, so a start does not parse and draw every SVG again.
// Everything is keyed by a fingerprint of the source file's bytes (plus the element, the scale
// and the versions of the libraries that drew it): a changed picture, a new librsvg or a
// damaged file is simply a miss, and the picture is drawn and stored again.
class PictureDiskCache {
public:
  using Bounds = std::map<std::string, Rect, std::less<>>;
  // A picture as asked for: the file, its element and the scale in 1/1024.
  struct Asked {
    std::string file;
    std::string element;
    int scaleKey = 0;
    bool operator==(const Asked&) const = default;
  };

  explicit PictureDiskCache(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }

  std::shared_ptr<RasterImage> load(std::uint64_t source, std::string_view element, int scaleKey) const;
  void store(std::uint64_t source, std::string_view element, int scaleKey, const RasterImage& image) const;

  // The drawn extents of the source's elements measured so far.
  Bounds loadBounds(std::uint64_t source) const;
  void storeBounds(std::uint64_t source, const Bounds& bounds) const;

  // The pictures a start asked for first, in order.
  std::vector<Asked> loadFirstAsked() const;
  void storeFirstAsked(const std::vector<Asked>& asked) const;

private:
  std::filesystem::path folder_;
};

}  // namespace engine
