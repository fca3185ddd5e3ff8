/*
 * Holds the drawable size and scale in process-wide variables that set() replaces together or not
 * at all, so the height aspect() divides by stays positive.
 */
#include "engine/platform/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
float g_scale = 1.f;
}  // namespace

void Screen::set(int width, int height, float pixelScale) {
  // The negated comparison also refuses a NaN scale.
  if (width <= 0 || height <= 0 || !(pixelScale > 0)) {
    Log::warning("Screen: ignored size " + std::to_string(width) + "x" + std::to_string(height) +
                 " at scale " + std::to_string(pixelScale));
    return;
  }
  g_width = width;
  g_height = height;
  g_scale = pixelScale;
}

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::pixelScale() { return g_scale; }
// Converted before dividing: 540 / 960 gives 0.5625, where integers would give 0.
float Screen::aspect() { return float(g_width) / float(g_height); }

void Screen::reset() {
  g_width = kDefaultWidth;
  g_height = kDefaultHeight;
  g_scale = 1.f;
}

}  // namespace engine
