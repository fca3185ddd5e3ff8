#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Color.h"

namespace e2e {

// A frame read back from the window: RGBA rows top to bottom.
struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return rgba.empty(); }
  // The pixel at a screen point (origin bottom-left, y up, as the engine counts).
  engine::Color at(engine::Vec2 screen) const;
  // How many pixels of the box (screen pixels, origin bottom-left) lie within `tolerance`
  // (0..255 per channel, Euclidean) of `colour`.
  int countNear(float x0, float y0, float x1, float y1, engine::Color colour, float tolerance) const;
};

// Euclidean distance of two colours in 0..255 steps per channel, alpha left out.
float colourDistance(engine::Color a, engine::Color b);

}  // namespace e2e
