#pragma once
#include "engine/core/Math.h"

namespace engine {

// A rectangle as drawn on the screen: pixels with the origin at the top-left corner and y
// down, the way backends draw. `angle` turns it clockwise about its centre, in degrees;
// `mirrored` flips it top to bottom before the turn (a negative scale on one axis).
struct ScreenQuad {
  Vec2 center;
  Vec2 size;
  float angle = 0;
  bool mirrored = false;
};

}  // namespace engine
