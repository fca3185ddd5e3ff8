#pragma once
#include <SDL.h>

#include <cstdint>

namespace engine {

struct RasterImage;

// A picture on the renderer. Opaque ones can be copied without blending, which on the software
// renderer is several times faster (a full-screen room background, say).
struct SdlPicture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  // What it was made from, when at hand. Its pixels go once uploaded, if it came from the
  // rasteriser: SvgRasterizer::pixels() gives them back.
  const RasterImage* image = nullptr;
  // Tells pictures apart even where SDL hands out a freed texture's address again.
  std::uint64_t serial = 0;
  explicit operator bool() const { return texture != nullptr; }
};

inline std::uint64_t nextSdlPictureSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace engine
