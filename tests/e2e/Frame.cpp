/*
 * Samples single pixels of a captured frame and counts those close to a given colour, turning the
 * engine's upward y into top-down rows.
 */
#include "Frame.h"

#include <algorithm>
#include <cmath>

namespace e2e {

engine::Color Frame::at(engine::Vec2 screen) const {
  const int x = std::clamp(int(screen.x), 0, width - 1);
  // With a height of 960, y = 0 reads row 959; points outside the frame read the nearest edge
  // pixel.
  const int row = std::clamp(height - 1 - int(screen.y), 0, height - 1);
  const std::uint8_t* p = &rgba[(size_t(row) * size_t(width) + size_t(x)) * 4];
  return {float(p[0]) / 255, float(p[1]) / 255, float(p[2]) / 255, float(p[3]) / 255};
}

int Frame::countNear(float x0, float y0, float x1, float y1, engine::Color colour, float tolerance) const {
  int count = 0;
  // The far edges `x1` and `y1` are left out.
  for (float y = std::max(0.f, y0); y < std::min(float(height), y1); ++y)
    for (float x = std::max(0.f, x0); x < std::min(float(width), x1); ++x)
      if (colourDistance(at({x, y}), colour) <= tolerance) ++count;
  return count;
}

float colourDistance(engine::Color a, engine::Color b) {
  return 255 * std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace e2e
