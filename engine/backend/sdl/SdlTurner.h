#pragma once
#include <SDL.h>

#include <array>

#include "engine/render/RasterTransform.h"

namespace engine {

// Pictures turned by an angle or mirrored, drawn through one kept streaming texture: their
// pixels are turned by our own sampler straight into the texture, only where the output shows
// them (inside the clip), then copied 1:1. SDL's software renderer would make new surfaces for
// every such copy, an allocation or more per picture per frame, and sample them coarsely.
class SdlTurner {
public:
  explicit SdlTurner(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTurner();
  SdlTurner(const SdlTurner&) = delete;
  SdlTurner& operator=(const SdlTurner&) = delete;

  // Draws the image's placed pixels onto an output of that size; false (nothing drawn) when the
  // image's pixels are not at hand or the texture cannot be had, so the caller draws another way.
  bool draw(const RasterImage& image, const TurnedPlacement& placement, int outputWidth, int outputHeight);

private:
  bool fit(int width, int height);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::array<int, 4> order_{0, 1, 2, 3};
};

}  // namespace engine
