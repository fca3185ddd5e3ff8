/*
 * Fits a shape into an output or a screen with whole-pixel results that are at least 1 x 1 for
 * positive input.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect Letterbox::fit(int outputWidth, int outputHeight, float aspect) {
  if (outputWidth <= 0 || outputHeight <= 0 || !(aspect > 0)) return {0, 0, std::max(outputWidth, 0), std::max(outputHeight, 0)};
  int width = outputWidth;
  int height = int(std::lround(float(width) / aspect));
  // Full width is tried first. For 1920 x 1080 at aspect 0.5625 the height would be 3413, so it
  // becomes 1080, the width 608 and x 656.
  if (height > outputHeight) {
    height = outputHeight;
    width = std::min(outputWidth, int(std::lround(float(height) * aspect)));
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

void Letterbox::shrinkToFit(int& width, int& height, int boundsWidth, int boundsHeight) {
  if (boundsWidth <= 0 || boundsHeight <= 0 || width <= 0 || height <= 0) return;
  if (width <= boundsWidth && height <= boundsHeight) return;
  const double scale = std::min(double(boundsWidth) / width, double(boundsHeight) / height);
  // Rounding down keeps both sides within the bounds.
  width = std::max(1, int(std::floor(width * scale)));
  height = std::max(1, int(std::floor(height * scale)));
}

}  // namespace engine
