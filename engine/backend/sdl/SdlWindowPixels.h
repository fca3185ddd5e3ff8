#pragma once
#include <SDL.h>

#include "engine/render/RasterTransform.h"

namespace engine {

// The window's own pixels, for our own code to draw into straight: SDL's software blitter goes
// a pixel at a time, ours four at once. Only while drawing in software onto the window at scale
// 1, in a four-byte format whose fourth byte no colour uses; what was asked of SDL before is
// drawn first, so that it lies under what is drawn here.
class SdlWindowPixels {
public:
  explicit SdlWindowPixels(SDL_Renderer* renderer);

  // Whether the window can be drawn into straight now.
  bool available() const { return surface() != nullptr; }
  // The window's pixels under `box` (output pixels from the viewport's top left), which is cut
  // to the output and the clip first: false when nothing of it shows or the window cannot be
  // drawn into straight. Close before asking SDL to draw again.
  bool open(SDL_Rect& box, PixelWindow& out);
  void close();

private:
  SDL_Surface* surface() const;

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Surface* locked_ = nullptr;
};

}  // namespace engine
