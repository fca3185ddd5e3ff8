#pragma once
#include "engine/resources/Color.h"

namespace engine {

// Scene-wide lighting: the ambient light every world renderer receives before lights add theirs.
class RenderSettings {
public:
  static float ambientIntensity();
  // Negative values are taken as 0.
  static void setAmbientIntensity(float intensity);
  static Color ambientColor();
  static void setAmbientColor(Color color);
  // White at intensity 1, for tests.
  static void reset();
};

}  // namespace engine
