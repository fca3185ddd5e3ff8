#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlDrawList.h"

namespace engine {

class SdlPainter;

// The still moves at the top of a frame (a title over a turning picture, a HUD over the pet)
// composed once into one see-through picture, which a changed area then blends once instead
// of drawing each of those moves again.
//
// SDL's software blitter cannot draw onto a see-through target and keep its alpha right (an
// opaque picture faded by its alpha leaves the target opaque), so the moves are drawn twice,
// over black and over white, both opaque as the output is: where they differ the moves let the
// ground show through, and by how much. Each pixel's colour and alpha come from the two, so
// blended over any ground the layer gives what the moves give, to a level of rounding.
//
// Both are drawn where every other move is drawn, on the output, and read back from it: a
// picture drawn onto a texture of its own and then onto the output would have SDL set its blit
// up again each time, and only what the moves reach is held (a HUD's band, not a screenful).
// The output within those bounds must be drawn again afterwards (touched()).
class SdlLayerAbove {
public:
  SdlLayerAbove(SDL_Renderer* renderer, const SdlPainter& painter);
  ~SdlLayerAbove();
  SdlLayerAbove(const SdlLayerAbove&) = delete;
  SdlLayerAbove& operator=(const SdlLayerAbove&) = delete;

  // Composes the frame's last `count` moves for an output of that size, drawing them on the
  // output; false (no layer) when the pixels cannot be had.
  bool make(const SdlDrawList& frame, size_t count, int width, int height);
  // What the last make drew over on the output (empty if nothing).
  const SDL_Rect& touched() const { return touched_; }
  // Whether the frame ends with the moves the layer holds, as they are now.
  bool holds(const SdlDrawList& frame) const;
  // How many moves it holds; 0 for none.
  size_t length() const { return moves_.size(); }
  // The texture stays for the next layer that fits it.
  void drop() { moves_.clear(); }
  void free();
  // A new scene: the texture is cut back to a band of the output (a HUD's), so that neither
  // does a large layer of the last scene (a title) stay through the next, nor does a HUD's
  // first layer make a texture in the middle of a play.
  void startScene(int width, int height);
  // Whether blending a layer of the frame's moves from `first` on over `areas` would touch
  // fewer pixels than drawing those moves there.
  static bool cheaperThanMoves(const SdlDrawList& frame, size_t first, const std::vector<SDL_Rect>& areas, int width,
                               int height);
  // The layer's pixels inside `area`, blended over what is there.
  void blend(const SDL_Rect& area) const;

private:
  bool fit(int width, int height);
  bool remake(int width, int height);
  void drawMoves(Uint8 ground) const;
  bool read(const SDL_Rect& area, void* pixels, int pitch) const;
  bool compose(std::uint8_t* pixels, int pitch);

  SDL_Renderer* renderer_;
  const SdlPainter& painter_;
  SDL_Texture* texture_ = nullptr;  // the layer from its top left, at bounds_
  int width_ = 0, height_ = 0;
  SdlDrawList moves_;
  SDL_Rect bounds_{};  // what the moves reach
  SDL_Rect touched_{};
  Uint32 readFormat_ = SDL_PIXELFORMAT_ARGB8888;
  std::vector<std::uint32_t> band_;  // rows of the moves over white, a band at a time
};

}  // namespace engine
