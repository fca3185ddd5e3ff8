/*
 * Converts between tightly packed straight-alpha RGBA bytes and cairo's ARGB32 words, whose
 * colours are already multiplied by alpha. Both directions step through cairo's rows by its
 * stride, which can be wider than width x 4. Pixels are taken apart and built with shifts on whole
 * words, so the byte order of the machine does not matter.
 */
#include "engine/pictures/CairoPixels.h"

#include <algorithm>

namespace engine {

void CairoPixels::straightRgba(cairo_surface_t* surface, std::uint8_t* out) {
  // Finishes any drawing cairo still has pending before its memory is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::uint8_t* dst = out;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < width; ++x, dst += 4) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Alpha 0 would divide by zero below, and a premultiplied pixel keeps no colour there
      // anyway.
      if (a == 0) {
        dst[0] = dst[1] = dst[2] = dst[3] = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
      // holds a colour larger than its alpha within a byte.
      const auto unmultiply = [a](std::uint32_t c) { return std::uint8_t(std::min(255u, (c * 255 + a / 2) / a)); };
      dst[0] = unmultiply((p >> 16) & 0xff);
      dst[1] = unmultiply((p >> 8) & 0xff);
      dst[2] = unmultiply(p & 0xff);
      dst[3] = std::uint8_t(a);
    }
  }
}

CairoPixels::Surface CairoPixels::premultiplied(int width, int height, std::span<const std::uint8_t> rgba) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const std::uint8_t* src = rgba.data();
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < width; ++x, src += 4) {
      const std::uint32_t a = src[3];
      // Adding 127 rounds to nearest: 128 at alpha 128 gives 16511 / 255 = 64.
      const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | times(src[0]) << 16 | times(src[1]) << 8 | times(src[2]);
    }
  }
  // Cairo must be told that its pixels were changed behind its back, or it may go on using older
  // cached contents.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace engine
