#pragma once
#include <SDL.h>

#include <array>
#include <bit>

namespace engine {

// Where red, green, blue and alpha lie in memory in a four-byte format, red first. A format
// without alpha gets the byte no colour uses, so a writer of all four channels needs no case.
inline std::array<int, 4> byteOrderOf(Uint32 format) {
  int bpp = 0;
  Uint32 masks[4] = {};
  SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]);
  if (masks[3] == 0) masks[3] = ~(masks[0] | masks[1] | masks[2]);
  std::array<int, 4> order{};
  for (int c = 0; c < 4; ++c) {
    const int shift = std::countr_zero(masks[c]) / 8;
    order[size_t(c)] = SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift : 3 - shift;
  }
  return order;
}

}  // namespace engine
