#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

// A picture turned into pixels. `bounds` is the part of the picture the pixels cover, in the
// picture's own pixels with y down (an SVG's user units), so an element cut out of a larger
// drawing still knows where it sat.
struct RasterImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // straight (not premultiplied) alpha, rows top to bottom
  Rect bounds;
  float scale = 1;  // image pixels per picture pixel
};

}  // namespace engine
