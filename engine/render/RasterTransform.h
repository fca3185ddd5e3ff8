#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterImage.h"
#include "engine/resources/Color.h"

namespace engine {

// Where a picture's pixels land on an output: the source pixels (a part of the image) stretched
// over the rectangle at (x, y), width x height output pixels (y down), mirrored inside it as
// asked, then the rectangle turned clockwise by `degrees` about `pivot`, tinted channel by channel.
struct TurnedPlacement {
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 pivot;
  float degrees = 0;
  bool flipX = false, flipY = false;
  Color tint = Color::white();
};

// Output pixels to write: the output's rectangle (left, top, width, height), its first pixel at
// `pixels`, rows `pitch` bytes apart, four bytes a pixel with red, green, blue and alpha at the
// byte offsets `order`.
struct PixelWindow {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;
  int left = 0, top = 0, width = 0, height = 0;
  std::array<int, 4> order{0, 1, 2, 3};
};

// New pixels for a picture drawn stretched, turned or mirrored, so that a backend without
// fast transformed copies can copy them as they are.
class RasterTransform {
public:
  // How drawTurned reaches its pixels: Spans takes the inside of each row without edge checks
  // (and opaque pixels four channels at once where the CPU can); EachPixel takes every pixel
  // the careful way, the bytes Spans must match (for tests and benchmarks).
  enum class Sampling { Spans, EachPixel };

  // The image stretched to `size` pixels, mirrored as asked, then turned clockwise (on a
  // y-down screen) by `degrees` about its centre. The result is the turned rectangle's bounding
  // box, whole pixels, with the turned picture's centre at its centre; bounds and scale are
  // left as they were (they describe the picture, not the turn).
  static RasterImage turned(const RasterImage& image, Vec2 size, float degrees, bool flipX, bool flipY);
  // Bilinear sampling skips source pixels when shrinking by more than half: the image halved
  // (each pixel the average of those it covers) until drawn at `size` it skips none. The image
  // itself when it needs no halving, else one of `kept`, whose storage is reused: a caller
  // that keeps them allocates only for a larger picture than before.
  static const RasterImage& halvedFor(const RasterImage& image, Vec2 size, std::array<RasterImage, 2>& kept);
  // The whole pixels of that turned bounding box, width then height.
  static std::pair<int, int> turnedSize(Vec2 size, float degrees);
  // Every pixel of `out` as the placed picture covers it, straight alpha, clear where it does
  // not; allocates nothing, so a picture turned anew each frame can be drawn through a kept
  // buffer. Unlike turned(), a picture shrunk past half is sampled without first being halved.
  // A pixel's bytes depend on its place on the output alone, not on the window drawn.
  static void drawTurned(const RasterImage& image, const TurnedPlacement& placement, const PixelWindow& out,
                         Sampling sampling = Sampling::Spans);
  // The same pixels blended straight onto an opaque output (a window's own pixels), whose
  // fourth byte, at order[3], is left full: what drawing drawTurned's pixels over it would
  // give, without a buffer the size of the picture between. `row` is kept room for one row.
  static void blendTurned(const RasterImage& image, const TurnedPlacement& placement, const PixelWindow& out,
                          std::vector<std::uint8_t>& row);
};

}  // namespace engine
