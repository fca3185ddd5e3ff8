/*
 * Draws a raster image stretched, mirrored and turned, either into new pixels or over existing
 * ones. RasterTransform::turned sizes the output with turnedSize, shrinks the source through
 * halvedFor and passes a centred placement to drawTurned. Both drawTurned and blendTurned take
 * their pixels row by row from a TurnedSampler; the first has them written straight to the window,
 * the second goes through a one-row buffer that blendOver lays on the output.
 */
#include "engine/render/RasterTransform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <tuple>

#include "engine/render/BlendOver.h"
#include "engine/render/TurnedSampler.h"

namespace engine {
namespace {
// Rounds to nearest and caps at 255; there is no lower bound, so v must not be negative.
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
    // Also keeps the division below away from a zero alpha.
    if (a < 0.5f) {
      std::memset(out, 0, 4);
      return;
    }
    // Undoes the alpha weighting. An opaque red and a clear pixel at weight 0.5 each sum to r =
    // 32512.5 and a = 127.5, which gives full red, 255, at alpha 128.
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

// Half as wide and/or half as high, each new pixel the average of the two or four it covers;
// into `out`, whose storage is reused.
void halve(const RasterImage& image, bool acrossX, bool acrossY, RasterImage& out) {
  // Rounds up so that an odd last column is kept: 5 wide becomes 3, and the clamp below makes the
  // third pixel read column 4 twice.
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
}

}  // namespace

// Each axis halves on its own: 1000 pixels drawn at 200 go to 500, then 250, and stop there
// because 200 is not under 125. Images in `kept` receive pixels and dimensions, not bounds or
// scale.
const RasterImage& RasterTransform::halvedFor(const RasterImage& image, Vec2 size, std::array<RasterImage, 2>& kept) {
  const auto shrinks = [](float wanted, int pixels) { return pixels > 1 && wanted < 0.5f * float(pixels); };
  const RasterImage* source = &image;
  // Alternates between the two images because halve cannot write into the image it reads; for the
  // same reason `image` must not be one of `kept`.
  for (size_t next = 0; shrinks(size.x, source->width) || shrinks(size.y, source->height); next ^= 1) {
    halve(*source, shrinks(size.x, source->width), shrinks(size.y, source->height), kept[next]);
    source = &kept[next];
  }
  return *source;
}

std::pair<int, int> RasterTransform::turnedSize(Vec2 size, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  // The slack absorbs float error: 100 x 50 turned by 90 degrees comes out a hair over 50 wide,
  // which ceil alone would make 51.
  return {std::max(1, int(std::ceil(size.x * c + size.y * s - 1e-3f))),
          std::max(1, int(std::ceil(size.x * s + size.y * c - 1e-3f)))};
}

RasterImage RasterTransform::turned(const RasterImage& image, Vec2 size, float degrees, bool flipX, bool flipY) {
  RasterImage out;
  out.bounds = image.bounds;
  out.scale = image.scale;
  // The negated tests also catch NaN sizes.
  if (image.width <= 0 || image.height <= 0 || !(size.x > 0) || !(size.y > 0)) return out;
  std::tie(out.width, out.height) = turnedSize(size, degrees);
  out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);

  std::array<RasterImage, 2> halves;
  const RasterImage* source = &halvedFor(image, size, halves);
  TurnedPlacement placement;
  placement.sourceWidth = source->width;
  placement.sourceHeight = source->height;
  // Centres the unturned rectangle: a 100 x 100 picture at 45 degrees needs a 142 x 142 box, so it
  // starts at 21 and turns about 71.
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

void RasterTransform::drawTurned(const RasterImage& image, const TurnedPlacement& placement, const PixelWindow& out,
                                 Sampling sampling) {
  const TurnedSampler sampler(image, placement);
  for (int y = 0; y < out.height; ++y)
    sampler.row(out.top + y, out.left, out.width, out.pixels + size_t(y) * size_t(out.pitch), out.order, sampling);
}

void RasterTransform::blendTurned(const RasterImage& image, const TurnedPlacement& placement, const PixelWindow& out,
                                  std::vector<std::uint8_t>& row) {
  // Stops a negative width from becoming a huge size_t in the resize.
  if (out.width <= 0) return;
  if (row.size() < size_t(out.width) * 4) row.resize(size_t(out.width) * 4);
  const TurnedSampler sampler(image, placement);
  for (int y = 0; y < out.height; ++y) {
    sampler.row(out.top + y, out.left, out.width, row.data(), out.order, Sampling::Spans);
    blendOver(row.data(), out.pixels + size_t(y) * size_t(out.pitch), out.width, out.order[3]);
  }
}

}  // namespace engine
