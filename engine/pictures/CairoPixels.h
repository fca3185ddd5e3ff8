#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// Between our straight-alpha RGBA bytes and cairo's premultiplied, native-endian ARGB words.
// Inside the picture module only: it needs cairo's headers.
class CairoPixels {
public:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
  struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  using Context = std::unique_ptr<cairo_t, ContextDeleter>;

  // Into `out`: width x height x 4 bytes of the caller's.
  static void straightRgba(cairo_surface_t* surface, std::uint8_t* out);
  // An image surface holding the pixels (rows top to bottom, width x height x 4 bytes).
  static Surface premultiplied(int width, int height, std::span<const std::uint8_t> rgba);
};

}  // namespace engine
