#pragma once
// The colours the game's own screens share, taken from the art's palette (docs/assets.md), so
// that words and pictures look made together.
#include "engine/resources/Color.h"

namespace game::scenes {

// An 8-bit-per-channel colour as the palette writes it, e.g. 0x5B3726.
constexpr engine::Color paletteColour(unsigned rgb, float alpha = 1) {
  return {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
}

constexpr engine::Color kHudInk = paletteColour(0x5B3726);      // cocoa outline: words on light art
constexpr engine::Color kHudCream = paletteColour(0xFFFBF1);    // cream highlight: words on dark art
constexpr engine::Color kHudGoldInk = paletteColour(0xA47815);  // gold outline: numbers on gold
constexpr engine::Color kSplashShade = paletteColour(0x211E40, 0.62f);  // night outline, dimmed

}  // namespace game::scenes
