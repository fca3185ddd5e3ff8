#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/PictureDiskCache.h"
#include "engine/render/PictureReadAhead.h"
#include "engine/render/RasterImage.h"
#include "engine/resources/Texture.h"

namespace engine {

// Turns pictures into straight-alpha RGBA pixels: SVG files (whole, or one element by id) and
// PNG files through librsvg and cairo (in PictureModule, loaded at the first picture that must
// really be drawn), and generated textures as they are. Every result is
// cached per (picture, element, scale), failures too, so a broken file is logged once and
// costs nothing afterwards. Rasterise when a scene loads, not per frame: the cache is the
// point. Each file is parsed at most once a run; with a disk cache, pictures drawn in an
// earlier run are read back instead of parsed and drawn.
class SvgRasterizer {
public:
  SvgRasterizer();
  ~SvgRasterizer();
  SvgRasterizer(const SvgRasterizer&) = delete;
  SvgRasterizer& operator=(const SvgRasterizer&) = delete;

  // The one the renderers share.
  static SvgRasterizer& shared();

  // The drawn extent of the file (element empty: the whole document), in picture pixels.
  // None, with one log line, when the file or the element cannot be read.
  std::optional<Rect> bounds(const std::filesystem::path& file, std::string_view element = {});
  std::shared_ptr<const RasterImage> rasterize(const std::filesystem::path& file, std::string_view element,
                                               float scale);
  // A texture from the asset folder is rasterised from its file; a generated one gives its
  // own pixels at their own size, whatever the scale.
  std::shared_ptr<const RasterImage> rasterize(const std::shared_ptr<const Texture>& texture,
                                               std::string_view element, float scale);

  // Frees the pixels of one of this cache's pictures once something else holds them (an upload
  // to the screen): the picture stays the same object with the same size and bounds, its pixels
  // empty until pixels() makes them again. Pictures that are not from this cache are left alone;
  // true when the pixels are gone and can be made again.
  bool dropPixels(const RasterImage& image);
  // The picture with its pixels, made again (and kept) when they were dropped.
  const RasterImage& pixels(const RasterImage& image);

  // Keeps pictures and measured extents in `folder` between runs; none keeps them in memory only.
  void useDiskCache(std::optional<std::filesystem::path> folder);
  // With a disk cache: reads the kept pictures the last start asked for first on the
  // background thread (of files under `assets` only), and notes what this start asks for.
  void readAheadFirstPictures(const std::filesystem::path& assets);
  // What was asked for since readAheadFirstPictures is what the next start reads ahead.
  void keepFirstPictures();

  // Forgets every picture; generation() moves on, so holders of old results know to ask again.
  // Parsed files and measured extents stay: they do not depend on the scale.
  void clear();
  // As in a new process: forgets parsed files and measured extents too (the disk cache stays).
  void reset();
  std::uint64_t generation() const { return generation_; }
  size_t cachedImages() const { return images_.size(); }
  // Files parsed this run (or tried: a broken one counts once).
  size_t parsedFiles() const { return documents_.size(); }

private:
  class Document;
  using ImageKey = std::tuple<std::string, std::string, int>;  // file, element, scale in 1/1024
  using ImageSeek = std::tuple<std::string_view, std::string_view, int>;
  // Keys and seeks compared as views: clang's tuple comparison cannot mix strings and views.
  struct ImageKeyLess {
    using is_transparent = void;
    static ImageSeek view(const ImageKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
    static const ImageSeek& view(const ImageSeek& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a) < view(b);
    }
  };
  // What is known of one file: the fingerprint of its bytes (none: unreadable) and the
  // extents of its elements, found or not.
  struct Source {
    std::optional<std::uint64_t> fingerprint;
    std::map<std::string, std::optional<Rect>, std::less<>> bounds;
  };

  Document* document(const std::filesystem::path& file);
  Source& source(const std::filesystem::path& file);
  std::shared_ptr<RasterImage> render(const std::filesystem::path& file, std::string_view element, float scale);
  std::shared_ptr<RasterImage> fromDisk(const std::filesystem::path& file, std::string_view element, int scaleKey);
  void rememberBounds(Source& source) const;

  std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
  std::map<std::string, Source, std::less<>> sources_;
  std::unique_ptr<PictureDiskCache> disk_;
  PictureReadAhead readAhead_;
  // Looked up by views, so a picture found again costs no allocation.
  std::map<ImageKey, std::shared_ptr<const RasterImage>, ImageKeyLess> images_;
  std::map<const Texture*, std::pair<std::shared_ptr<const Texture>, std::shared_ptr<const RasterImage>>>
      generated_;
  // Pictures whose pixels were dropped, and where they came from: a file's element at a scale,
  // or a generated texture.
  struct Dropped {
    ImageKey key;
    const Texture* texture = nullptr;
  };
  std::map<const RasterImage*, Dropped> dropped_;
  std::uint64_t generation_ = 1;
};

}  // namespace engine
