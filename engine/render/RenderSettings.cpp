/*
 * Holds one ambient light for the whole program in a function-local static, which is built on
 * first use and so is ready even for code that runs before main.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {
namespace {
struct Ambient {
  float intensity = 1;
  Color color = Color::white();
};

Ambient& ambient() {
  static Ambient a;
  return a;
}
}  // namespace

float RenderSettings::ambientIntensity() { return ambient().intensity; }
void RenderSettings::setAmbientIntensity(float intensity) { ambient().intensity = std::max(0.f, intensity); }
Color RenderSettings::ambientColor() { return ambient().color; }
void RenderSettings::setAmbientColor(Color color) { ambient().color = color; }
void RenderSettings::reset() { ambient() = Ambient{}; }

}  // namespace engine
