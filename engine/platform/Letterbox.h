#pragma once

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The game keeps its own shape (portrait, or landscape under that orientation lock) in a
// window of any shape: drawn whole at the largest size that fits, centred, with bars beside
// or above it, and a window never asked larger than the screen it opens on.
class Letterbox {
public:
  // The largest rectangle of width / height `aspect` inside an output of that size, centred.
  static PixelRect fit(int outputWidth, int outputHeight, float aspect);
  // `width` x `height` scaled down, keeping its shape, until it fits within the bounds;
  // unchanged when it already fits or when the bounds are unknown (not positive).
  static void shrinkToFit(int& width, int& height, int boundsWidth, int boundsHeight);
};

}  // namespace engine
