#pragma once

namespace engine {

// The size of the drawable area in pixels, as the backend reports it. Pointer positions and
// camera conversions use these pixels: origin at the bottom-left corner, y growing upward.
// The pixel scale is how many of these pixels make one window unit (2 on a high-density display).
class Screen {
public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // Refuses (and logs) a size or scale that is not positive; the previous values stay.
  static void set(int width, int height, float pixelScale = 1.f);
  static int width();
  static int height();
  static float pixelScale();
  // width / height.
  static float aspect();
  // Back to 540 x 960 at scale 1, for tests.
  static void reset();
};

}  // namespace engine
