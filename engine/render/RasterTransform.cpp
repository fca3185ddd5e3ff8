#include "engine/render/RasterTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/CairoPixels.h"

namespace engine {
RasterImage RasterTransform::turned(const RasterImage& image, Vec2 size, float degrees, bool flipX, bool flipY) {
  RasterImage out;
  out.bounds = image.bounds;
  out.scale = image.scale;
  if (image.width <= 0 || image.height <= 0 || !(size.x > 0) || !(size.y > 0)) return out;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  out.width = std::max(1, int(std::ceil(size.x * c + size.y * s - 1e-3f)));
  out.height = std::max(1, int(std::ceil(size.x * s + size.y * c - 1e-3f)));
  const auto source = CairoPixels::premultiplied(image.width, image.height, image.rgba);
  CairoPixels::Surface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height));
  CairoPixels::Context cr(cairo_create(target.get()));
  cairo_translate(cr.get(), out.width / 2.0, out.height / 2.0);
  cairo_rotate(cr.get(), radians);
  cairo_scale(cr.get(), (flipX ? -1.0 : 1.0) * size.x / image.width, (flipY ? -1.0 : 1.0) * size.y / image.height);
  cairo_translate(cr.get(), -image.width / 2.0, -image.height / 2.0);
  // Padded inside, cut at the picture's edge: a stretch keeps the edge pixels whole and a turn
  // still gets smooth borders.
  cairo_rectangle(cr.get(), 0, 0, image.width, image.height);
  cairo_clip(cr.get());
  cairo_set_source_surface(cr.get(), source.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
  cairo_paint(cr.get());
  out.rgba = CairoPixels::straightRgba(target.get());
  return out;
}

}  // namespace engine
