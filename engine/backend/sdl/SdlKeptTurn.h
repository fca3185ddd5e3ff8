#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>

#include "engine/backend/sdl/SdlWindowPixels.h"
#include "engine/render/TurnedCopy.h"

namespace engine {

// Pictures too large for a ready copy (light rays as large as the screen) turned once per turn
// and blended from kept pixels while they hold it, in software straight into the window's
// pixels. A copy is made only when its whole reach is drawn anyway (the picture turned since
// the last frame), so a picture that turns every frame under a small changed area is left to
// the turner. Two are kept, the one unused longest giving way; one unused for a second is let go.
class SdlKeptTurn {
public:
  explicit SdlKeptTurn(SDL_Renderer* renderer) : renderer_(renderer), window_(renderer) {}

  // Draws the placed picture onto an output of that size from a kept copy; false (nothing
  // drawn) when it has none and cannot make one now, so the caller draws another way.
  // `picture` names the image as drawn (its pixels may be made again as `image`).
  bool draw(const RasterImage* picture, const RasterImage& image, const TurnedPlacement& placement, int outputWidth,
            int outputHeight);
  // How far from its centre, in its own pixels, the picture's pixels that are not clear lie,
  // when a kept copy of it tells; 0 when none does.
  double reachRadius(const RasterImage* picture) const;
  // Lets go of copies unused for a second.
  void beginFrame();
  void clear();

private:
  struct Kept {
    TurnedCopy copy;
    const RasterImage* picture = nullptr;
    bool whole = false;  // of the whole image
    int unusedFrames = 0;
  };
  Kept* sameSource(const RasterImage& image, const TurnedPlacement& placement);
  Kept* unusedLongest();

  SDL_Renderer* renderer_;
  SdlWindowPixels window_;
  std::array<Kept, 2> kept_;
};

}  // namespace engine
