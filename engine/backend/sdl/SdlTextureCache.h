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
// must be cleared whenever the rasteriser is.
//
// The software renderer copies and blends a four-channel picture fastest, but fades an opaque
// picture by one alpha only fast when it has no alpha channel (some ten times faster): an
// opaque image meant to be faded is uploaded in the output's alpha-less format.
class SdlTextureCache {
public:
  explicit SdlTextureCache(SDL_Renderer* renderer);
  ~SdlTextureCache() { clear(); }
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Empty (logged once per image) when SDL refuses the upload. `toFade`: the first upload of
  // an opaque image goes without an alpha channel when the output has such a format.
  const SdlPicture& get(const RasterImage& image, bool toFade = false);
  // Drops the upload of an image that is going away.
  void release(const RasterImage& image);
  void clear();
  size_t size() const { return pictures_.size(); }

private:
  SdlPicture upload(const RasterImage& image, bool toFade);
  bool convertInto(SDL_Texture* texture, const RasterImage& image, Uint32 format);

  SDL_Renderer* renderer_;
  Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
  Uint32 fadeFormat_ = SDL_PIXELFORMAT_ARGB8888;
  std::unordered_map<const RasterImage*, SdlPicture> pictures_;
  std::vector<std::uint8_t> converted_;
};

}  // namespace engine
