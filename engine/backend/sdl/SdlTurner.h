#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlWindowPixels.h"
#include "engine/render/RasterTransform.h"

namespace engine {

// Pictures turned by an angle or mirrored, turned by our own sampler only where the output
// shows them (inside the clip). SDL's software renderer would make new surfaces for every such
// copy, an allocation or more per picture per frame, and sample them coarsely. Drawing in
// software onto the window, the pixels are blended straight into the window's own (after
// what was asked before them is drawn); otherwise they go through one kept streaming texture,
// at most a band of rows at a time, and are copied 1:1.
class SdlTurner {
public:
  explicit SdlTurner(SDL_Renderer* renderer);
  ~SdlTurner();
  SdlTurner(const SdlTurner&) = delete;
  SdlTurner& operator=(const SdlTurner&) = delete;

  // Draws the image's placed pixels onto an output of that size; false (nothing drawn) when the
  // image's pixels are not at hand or the texture cannot be had, so the caller draws another way.
  bool draw(const RasterImage& image, const TurnedPlacement& placement, int outputWidth, int outputHeight);

  // Whether turned pictures are blended straight into the window's pixels: software drawing
  // onto the window at scale 1, in a format with a byte to spare.
  bool blendsIntoWindow() const { return window_.available(); }

private:
  bool blendIntoWindow(const RasterImage& image, const TurnedPlacement& placement, SDL_Rect box);
  bool copyThroughTexture(const RasterImage& image, const TurnedPlacement& placement, const SDL_Rect& box);
  bool fit(int width, int height);

  SDL_Renderer* renderer_;
  SdlWindowPixels window_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::array<int, 4> order_{0, 1, 2, 3};
  std::vector<std::uint8_t> row_;
};

}  // namespace engine
