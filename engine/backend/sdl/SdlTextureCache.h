#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlPicture.h"

namespace engine {

struct RasterImage;

// Copies of raster images in the renderer's own pixel format (so that drawing converts
// nothing), uploaded on first use and kept until cleared. Keyed by the image's address, so it
// must be cleared whenever the rasteriser is. Uploads of pictures the rasteriser can make
// again (its own, whose pixels went with the upload) are let go once not asked for in
// kUnusedFrames while such uploads hold more than keptBytes: the pictures of rooms and panels
// no longer shown. Asked for again, they are made and uploaded again.
//
// The software renderer copies and blends a four-channel picture fastest, but fades an opaque
// picture by one alpha only fast when it has no alpha channel (some ten times faster): an
// opaque image meant to be faded is uploaded in the output's alpha-less format.
class SdlTextureCache {
public:
  // About one furnished room's pictures at 1080 x 1920.
  static constexpr size_t kKeptBytes = size_t(24) << 20;
  // Five seconds at 60 frames a second.
  static constexpr std::uint64_t kUnusedFrames = 300;

  explicit SdlTextureCache(SDL_Renderer* renderer, size_t keptBytes = kKeptBytes);
  ~SdlTextureCache() { clear(); }
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Empty (logged once per image) when SDL refuses the upload. `toFade`: the first upload of
  // an opaque image goes without an alpha channel when the output has such a format.
  // `keepPixels`: the rasteriser keeps the first upload's pixels, for a picture about to be
  // drawn stretched or turned (its ready copies are made from them), and the upload stays.
  const SdlPicture& get(const RasterImage& image, bool toFade = false, bool keepPixels = false);
  // Drops the upload of an image that is going away.
  void release(const RasterImage& image);
  // While on, get() uploads nothing and gives an empty picture, only noting what is asked for:
  // a frame gone through this way tells which uploads it would draw.
  void lookOnly(bool on) { lookOnly_ = on; }
  // Lets go of every upload not asked for this frame whose picture the rasteriser can make
  // again, its pixels too (a view left behind); true when it let any go.
  bool releaseUnasked();
  // Once a frame, before the frame asks for its pictures; true when it let uploads go.
  bool beginFrame();
  void clear();
  size_t size() const { return pictures_.size(); }
  SDL_Renderer* renderer() const { return renderer_; }
  // The format an opaque picture to be faded is best uploaded in.
  Uint32 fadeFormat() const { return fadeFormat_; }

private:
  struct Entry {
    SdlPicture picture;
    std::uint64_t lastUsed = 0;
    size_t remakableBytes = 0;  // 0: not to be let go (the rasteriser cannot make it again)
  };
  SdlPicture upload(const RasterImage& image, bool toFade, bool keepPixels, size_t& remakableBytes);
  void drop(std::unordered_map<const RasterImage*, Entry>::iterator it);
  bool convertInto(SDL_Texture* texture, const RasterImage& image, Uint32 format);

  SDL_Renderer* renderer_;
  Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
  Uint32 fadeFormat_ = SDL_PIXELFORMAT_ARGB8888;
  std::unordered_map<const RasterImage*, Entry> pictures_;
  std::vector<std::uint8_t> converted_;
  size_t keptBytes_;
  size_t remakableBytes_ = 0;
  std::uint64_t frame_ = 0;
  bool lookOnly_ = false;
};

}  // namespace engine
