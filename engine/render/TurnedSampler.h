#pragma once
#include <array>
#include <cstdint>

#include "engine/render/RasterTransform.h"

namespace engine {

// The bilinear samples of one placed picture, an output row at a time (see
// RasterTransform::drawTurned for what each pixel gets). Positions are in fixed point, 32 bits
// of fraction, worked out from the output pixel's own column and row, so a pixel comes out the
// same whichever window around it is drawn. Each row is split where the picture's edges are
// near: there every sample is clamped to the part and faded by how much of the pixel the
// picture covers; between them a sample reads its four neighbours as they are, opaque ones
// four channels at once where the CPU can. Both give a pixel the same bytes.
class TurnedSampler {
public:
  using Sampling = RasterTransform::Sampling;
  TurnedSampler(const RasterImage& image, const TurnedPlacement& placement);

  // Output pixels [left, left + width) of output row `y`, written from `pixels` on; clear
  // where the picture does not reach.
  void row(int y, int left, int width, std::uint8_t* pixels, const std::array<int, 4>& order, Sampling sampling) const;

  using Fixed = std::int64_t;
  struct Tint {
    std::uint32_t r = 256, g = 256, b = 256;  // 256ths
  };

private:
  struct Span {
    int first, last;
  };
  Span reach(double u, double v, Span within) const;
  Span inside(Fixed u, Fixed v, Span within) const;
  void edgePixels(Fixed u, Fixed v, int from, int to, std::uint8_t* out, const std::array<int, 4>& order) const;
  void insidePixels(Fixed u, Fixed v, int from, int to, std::uint8_t* out, const std::array<int, 4>& order) const;
  template <class Mixes>
  void insideRun(Fixed u, Fixed v, int from, int to, std::uint8_t* out, const std::array<int, 4>& order,
                 const Mixes& mixes) const;

  const RasterImage& image_;
  bool drawn_ = false;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // the part's pixels, last column and row included
  float scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
  Tint tint_;
  // Taking an output pixel's centre back to the part's pixels (u across, v down).
  double cos_ = 1, sin_ = 0, pivotX_ = 0, pivotY_ = 0, centreX_ = 0, centreY_ = 0;
  double midU_ = 0, midV_ = 0, uPerLocalX_ = 1, vPerLocalY_ = 1, uPerX_ = 1, vPerX_ = 0;
  Fixed stepU_ = 0, stepV_ = 0;
  // Where a sample needs neither a clamp nor a fade: lo <= u < hi, the same for v.
  Fixed insideU_[2]{}, insideV_[2]{};
  // Where a pixel can be touched at all: within half an output pixel of the part's edges.
  double reachU_[2]{}, reachV_[2]{};
};

}  // namespace engine
