#pragma once
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/RasterImage.h"

namespace engine {

// New pixels for a picture drawn stretched, turned or mirrored, so that a backend without
// fast transformed copies can copy them as they are.
class RasterTransform {
public:
  // The image stretched to `size` pixels, mirrored as asked, then turned clockwise (on a
  // y-down screen) by `degrees` about its centre. The result is the turned rectangle's bounding
  // box, whole pixels, with the turned picture's centre at its centre; bounds and scale are
  // left as they were (they describe the picture, not the turn).
  static RasterImage turned(const RasterImage& image, Vec2 size, float degrees, bool flipX, bool flipY);
  // The whole pixels of that turned bounding box, width then height.
  static std::pair<int, int> turnedSize(Vec2 size, float degrees);
};

}  // namespace engine
