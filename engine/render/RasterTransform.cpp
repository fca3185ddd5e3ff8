#include "engine/render/RasterTransform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <tuple>

namespace engine {
namespace {
std::uint8_t toByte(float v) { return std::uint8_t(std::min(255.f, v + 0.5f)); }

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
  // Clear when all but clear.
  void store(std::uint8_t* out) const {
    if (a < 0.5f) {
      std::memset(out, 0, 4);
      return;
    }
    const float toColour = 1 / a;
    out[0] = toByte(r * toColour);
    out[1] = toByte(g * toColour);
    out[2] = toByte(b * toColour);
    out[3] = toByte(a);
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
      sum.store(out.rgba.data() + (size_t(y) * size_t(out.width) + size_t(x)) * 4);
    }
  return out;
}

// The source pixels a placement reads, last column and row included.
struct SourceRect {
  int x0, y0, x1, y1;
};

// A tint's colour as multipliers of 256ths.
struct Tint {
  std::uint32_t r, g, b;
  explicit Tint(const Color& c) : r(of(c.r)), g(of(c.g)), b(of(c.b)) {}
  static std::uint32_t of(float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 4.f) * 256)); }
};

std::uint8_t tinted(std::uint32_t channel, std::uint32_t by) {
  return std::uint8_t(std::min<std::uint32_t>(255, (channel * by + 128) >> 8));
}

// The bilinear sample at (u, v) in image pixels, the part's edges padded outwards, written as a
// straight-alpha pixel: colours averaged by their alpha, so a clear pixel lends no colour, its
// alpha scaled by `alphaScale`, clear when all but clear. Weights in fixed point, 7 bits a side,
// and opaque neighbourhoods (most of a picture) need no division.
void samplePixel(const RasterImage& image, const SourceRect& part, float u, float v, float alphaScale,
                 const Tint& tint, const std::array<int, 4>& order, std::uint8_t* out) {
  const float x = std::clamp(u - 0.5f, float(part.x0), float(part.x1));
  const float y = std::clamp(v - 0.5f, float(part.y0), float(part.y1));
  const int x0 = int(x), y0 = int(y);
  const int x1 = std::min(x0 + 1, part.x1), y1 = std::min(y0 + 1, part.y1);
  const auto fx = std::uint32_t((x - float(x0)) * 128 + 0.5f), fy = std::uint32_t((y - float(y0)) * 128 + 0.5f);
  const std::uint32_t w[4] = {(128 - fx) * (128 - fy), fx * (128 - fy), (128 - fx) * fy, fx * fy};
  const std::uint8_t* p[4] = {at(image, x0, y0), at(image, x1, y0), at(image, x0, y1), at(image, x1, y1)};
  const std::uint32_t alphaSum = w[0] * p[0][3] + w[1] * p[1][3] + w[2] * p[2][3] + w[3] * p[3][3];
  const float alpha = float(alphaSum) * alphaScale * (1.f / 16384);
  if (alpha < 0.5f) {
    std::memset(out, 0, 4);
    return;
  }
  std::uint32_t c[3];
  constexpr std::uint32_t kOpaque = 16384u * 255;
  for (int ch = 0; ch < 3; ++ch) {
    if (alphaSum == kOpaque) {
      c[ch] = (w[0] * p[0][ch] + w[1] * p[1][ch] + w[2] * p[2][ch] + w[3] * p[3][ch] + 8192) >> 14;
    } else {
      const std::uint32_t sum = w[0] * p[0][3] * p[0][ch] + w[1] * p[1][3] * p[1][ch] + w[2] * p[2][3] * p[2][ch] +
                                w[3] * p[3][3] * p[3][ch];
      c[ch] = (sum + alphaSum / 2) / alphaSum;
    }
  }
  out[order[0]] = tinted(c[0], tint.r);
  out[order[1]] = tinted(c[1], tint.g);
  out[order[2]] = tinted(c[2], tint.b);
  out[order[3]] = toByte(alpha);
}

// How much of an output pixel lies inside the picture along one axis: `inside` source pixels
// from the nearer edge, `scale` output pixels per source pixel. Gives the turned edge its smoothing.
float edgeCover(float inside, float scale) { return std::clamp(0.5f + inside * scale, 0.f, 1.f); }

// Narrows the columns [first, last) to those where start + x * step may lie between lo and hi:
// the turned picture's corners need not be visited.
void narrow(float start, float step, float lo, float hi, int& first, int& last) {
  if (std::fabs(step) < 1e-6f) {
    if (!(start > lo && start < hi)) last = first;
    return;
  }
  float from = (lo - start) / step, to = (hi - start) / step;
  if (from > to) std::swap(from, to);
  const float limit = float(last) + 1;
  first = std::max(first, int(std::floor(std::clamp(from, -1.f, limit))));
  last = std::min(last, int(std::ceil(std::clamp(to, -1.f, limit))) + 1);
}

void clearPixels(std::uint8_t* row, int from, int to) {
  if (to > from) std::memset(row + size_t(from) * 4, 0, size_t(to - from) * 4);
}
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
  TurnedPlacement placement;
  placement.sourceWidth = source->width;
  placement.sourceHeight = source->height;
  placement.x = (float(out.width) - size.x) / 2;
  placement.y = (float(out.height) - size.y) / 2;
  placement.width = size.x;
  placement.height = size.y;
  placement.pivot = {float(out.width) / 2, float(out.height) / 2};
  placement.degrees = degrees;
  placement.flipX = flipX;
  placement.flipY = flipY;
  drawTurned(*source, placement, {out.rgba.data(), out.width * 4, 0, 0, out.width, out.height});
  return out;
}

void RasterTransform::drawTurned(const RasterImage& image, const TurnedPlacement& p, const PixelWindow& out) {
  const SourceRect part{std::max(0, p.sourceX), std::max(0, p.sourceY),
                        std::min(image.width, p.sourceX + p.sourceWidth) - 1,
                        std::min(image.height, p.sourceY + p.sourceHeight) - 1};
  const bool drawn = part.x1 >= part.x0 && part.y1 >= part.y0 && p.width > 0 && p.height > 0 &&
                     image.rgba.size() >= size_t(image.width) * size_t(image.height) * 4;
  if (!drawn) {
    for (int y = 0; y < out.height; ++y) clearPixels(out.pixels + size_t(y) * size_t(out.pitch), 0, out.width);
    return;
  }
  const float radians = p.degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const float sourceW = float(part.x1 - part.x0 + 1), sourceH = float(part.y1 - part.y0 + 1);
  const float scaleX = p.width / sourceW, scaleY = p.height / sourceH;
  // Each output pixel's centre taken back through the turn, the mirroring and the stretch.
  const float mirrorX = p.flipX ? -1.f : 1.f, mirrorY = p.flipY ? -1.f : 1.f;
  const float uPerX = mirrorX * cosine / scaleX, vPerX = -mirrorY * sine / scaleY;
  const float centreX = p.x + p.width / 2 - p.pivot.x, centreY = p.y + p.height / 2 - p.pivot.y;
  const float midU = float(part.x0) + sourceW / 2, midV = float(part.y0) + sourceH / 2;
  // Columns where a pixel can be touched: within half an output pixel of the part's edges.
  const float uLo = float(part.x0) - 0.5f / scaleX, uHi = float(part.x1 + 1) + 0.5f / scaleX;
  const float vLo = float(part.y0) - 0.5f / scaleY, vHi = float(part.y1 + 1) + 0.5f / scaleY;
  const float dx = float(out.left) + 0.5f - p.pivot.x;
  const Tint tint(p.tint);
  for (int y = 0; y < out.height; ++y) {
    std::uint8_t* row = out.pixels + size_t(y) * size_t(out.pitch);
    const float dy = float(out.top + y) + 0.5f - p.pivot.y;
    // The row's first pixel in the part's own pixels, from its middle.
    const float localX = dx * cosine + dy * sine - centreX, localY = -dx * sine + dy * cosine - centreY;
    float u = midU + mirrorX * localX / scaleX, v = midV + mirrorY * localY / scaleY;
    int first = 0, last = out.width;
    narrow(u, uPerX, uLo, uHi, first, last);
    narrow(v, vPerX, vLo, vHi, first, last);
    last = std::max(last, first);
    clearPixels(row, 0, first);
    clearPixels(row, last, out.width);
    u += float(first) * uPerX;
    v += float(first) * vPerX;
    std::uint8_t* pixel = row + size_t(first) * 4;
    for (int x = first; x < last; ++x, u += uPerX, v += vPerX, pixel += 4) {
      const float cover = edgeCover(std::min(u - float(part.x0), float(part.x1 + 1) - u), scaleX) *
                          edgeCover(std::min(v - float(part.y0), float(part.y1 + 1) - v), scaleY) * p.tint.a;
      if (cover > 0) samplePixel(image, part, u, v, cover, tint, out.order, pixel);
      else std::memset(pixel, 0, 4);
    }
  }
}

}  // namespace engine
