#include "engine/render/RasterTransform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <tuple>

namespace engine {
namespace {
// Straight-alpha pixels averaged as light: each colour counts by its alpha, so a clear pixel
// lends no colour to its neighbours.
struct Blend {
  float r = 0, g = 0, b = 0, a = 0;
  void add(const std::uint8_t* p, float weight) {
    const float wa = weight * p[3];
    r += wa * p[0];
    g += wa * p[1];
    b += wa * p[2];
    a += wa;
  }
  void store(std::uint8_t* out, float alphaScale) const {
    const float alpha = a * alphaScale;
    if (alpha < 0.5f) return;  // stays 0,0,0,0
    const float toColour = 1 / a;
    out[0] = std::uint8_t(std::min(255.f, r * toColour + 0.5f));
    out[1] = std::uint8_t(std::min(255.f, g * toColour + 0.5f));
    out[2] = std::uint8_t(std::min(255.f, b * toColour + 0.5f));
    out[3] = std::uint8_t(std::min(255.f, alpha + 0.5f));
  }
};

const std::uint8_t* at(const RasterImage& image, int x, int y) {
  return image.rgba.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 4;
}

// Half as wide and/or half as high, each new pixel the average of the two or four it covers.
RasterImage halved(const RasterImage& image, bool acrossX, bool acrossY) {
  RasterImage out;
  out.width = acrossX ? (image.width + 1) / 2 : image.width;
  out.height = acrossY ? (image.height + 1) / 2 : image.height;
  out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);
  const int stepX = acrossX ? 2 : 1, stepY = acrossY ? 2 : 1;
  const float weight = 1.f / float(stepX * stepY);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      Blend sum;
      for (int dy = 0; dy < stepY; ++dy)
        for (int dx = 0; dx < stepX; ++dx)
          sum.add(at(image, std::min(x * stepX + dx, image.width - 1), std::min(y * stepY + dy, image.height - 1)),
                  weight);
      sum.store(out.rgba.data() + (size_t(y) * size_t(out.width) + size_t(x)) * 4, 1);
    }
  return out;
}

// Bilinear sample at (u, v) in source pixels, edges padded outwards.
Blend sample(const RasterImage& image, float u, float v) {
  const float x = std::clamp(u - 0.5f, 0.f, float(image.width - 1));
  const float y = std::clamp(v - 0.5f, 0.f, float(image.height - 1));
  const int x0 = int(x), y0 = int(y);
  const int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
  const float fx = x - float(x0), fy = y - float(y0);
  Blend sum;
  sum.add(at(image, x0, y0), (1 - fx) * (1 - fy));
  sum.add(at(image, x1, y0), fx * (1 - fy));
  sum.add(at(image, x0, y1), (1 - fx) * fy);
  sum.add(at(image, x1, y1), fx * fy);
  return sum;
}

// How much of an output pixel lies inside the picture along one axis: `inside` source pixels
// from the nearer edge, `scale` output pixels per source pixel. Gives the turned edge its smoothing.
float edgeCover(float inside, float scale) { return std::clamp(0.5f + inside * scale, 0.f, 1.f); }
}  // namespace

std::pair<int, int> RasterTransform::turnedSize(Vec2 size, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  return {std::max(1, int(std::ceil(size.x * c + size.y * s - 1e-3f))),
          std::max(1, int(std::ceil(size.x * s + size.y * c - 1e-3f)))};
}

RasterImage RasterTransform::turned(const RasterImage& image, Vec2 size, float degrees, bool flipX, bool flipY) {
  RasterImage out;
  out.bounds = image.bounds;
  out.scale = image.scale;
  if (image.width <= 0 || image.height <= 0 || !(size.x > 0) || !(size.y > 0)) return out;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  std::tie(out.width, out.height) = turnedSize(size, degrees);
  out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);

  // Bilinear sampling skips source pixels when shrinking by more than half: halve first.
  RasterImage smaller;
  const RasterImage* source = &image;
  const auto shrinks = [](float wanted, int pixels) { return pixels > 1 && wanted < 0.5f * float(pixels); };
  while (shrinks(size.x, source->width) || shrinks(size.y, source->height)) {
    smaller = halved(*source, shrinks(size.x, source->width), shrinks(size.y, source->height));
    source = &smaller;
  }
  const float width = float(source->width), height = float(source->height);
  const float scaleX = size.x / width, scaleY = size.y / height;

  // Each output pixel's centre taken back through the turn, the mirroring and the stretch.
  const float mirrorX = flipX ? -1.f : 1.f, mirrorY = flipY ? -1.f : 1.f;
  const float uPerX = mirrorX * cosine / scaleX, vPerX = -mirrorY * sine / scaleY;
  const float uPerY = mirrorX * sine / scaleX, vPerY = mirrorY * cosine / scaleY;
  const float fromCentreX = 0.5f - float(out.width) / 2, fromCentreY = 0.5f - float(out.height) / 2;
  std::uint8_t* pixel = out.rgba.data();
  for (int y = 0; y < out.height; ++y) {
    const float py = float(y) + fromCentreY;
    float u = width / 2 + fromCentreX * uPerX + py * uPerY;
    float v = height / 2 + fromCentreX * vPerX + py * vPerY;
    for (int x = 0; x < out.width; ++x, u += uPerX, v += vPerX, pixel += 4) {
      const float cover = edgeCover(std::min(u, width - u), scaleX) * edgeCover(std::min(v, height - v), scaleY);
      if (cover > 0) sample(*source, u, v).store(pixel, cover);
    }
  }
  return out;
}

}  // namespace engine
