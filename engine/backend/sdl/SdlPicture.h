#pragma once
#include <SDL.h>

namespace engine {

struct RasterImage;

// A picture on the renderer. Opaque ones can be copied without blending, which on the software
// renderer is several times faster (a full-screen room background, say).
struct SdlPicture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  const RasterImage* image = nullptr;  // the pixels it was made from, when they are at hand
  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
