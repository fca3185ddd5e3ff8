#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/render/PictureDiskCache.h"
#include "engine/render/RasterImage.h"

namespace engine {

// The kept pictures the last start asked for first, read on the background thread while the
// window opens, so the first frame takes them ready instead of reading them itself. What it
// read is only a head start: a file it could not read, or a picture it did not find, is looked
// up as usual.
class PictureReadAhead {
public:
  // What was read of one source file: its fingerprint and the extents kept for it.
  struct Source {
    std::uint64_t fingerprint = 0;
    PictureDiskCache::Bounds bounds;
  };

  // Reads the pictures of the last start's list, of files under `assets` only. Notes from now
  // on what is asked for, for the next start.
  void start(const PictureDiskCache& disk, const std::filesystem::path& assets);
  bool noting() const { return noting_; }
  void note(std::string_view file, std::string_view element, int scaleKey);

  // Waits for the reading at the first call; null when the file was not read ahead.
  const Source* source(std::string_view file);
  // The picture read ahead, once; null when there was none.
  std::shared_ptr<RasterImage> take(std::string_view file, std::string_view element, int scaleKey);

  // What was asked for so far becomes the next start's list; pictures read ahead and never
  // asked for are let go.
  void keep(const PictureDiskCache& disk);
  void clear();

private:
  using Key = std::tuple<std::string, std::string, int>;
  struct Read {
    std::vector<PictureDiskCache::Asked> asked;
    std::map<std::string, Source, std::less<>> sources;
    std::map<Key, std::shared_ptr<RasterImage>> images;
  };
  static Read readAll(const PictureDiskCache& disk, const std::filesystem::path& assets);
  Read& read();

  BackgroundResult<Read> pending_;
  std::optional<Read> read_;
  std::vector<PictureDiskCache::Asked> asked_;
  bool noting_ = false;
};

}  // namespace engine
