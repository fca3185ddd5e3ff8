#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/RasterTransform.h"

namespace engine {

// One large see-through picture turned once into kept pixels and blended from them for as long
// as it keeps that turn: light rays turning in steps behind a title are drawn again under every
// breath of the pet in front of them, and turning them anew each time was most of such a frame.
// The pixels are kept premultiplied by their alpha (tint included), so turning is a plain
// bilinear mix of four neighbours and blending needs no division; clear pixels cost a test each.
class TurnedCopy {
public:
  // Output pixels, from the top left.
  struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
  };

  // The output pixels the placed picture can touch, within an output of that size; given the
  // reach of its pixels from its part's centre (in source pixels), no further out than that.
  static Box reach(const TurnedPlacement& placement, int outputWidth, int outputHeight, double radius = 0);
  // How far from the centre of the part it holds its pixels that are not clear lie, in source
  // pixels; 0 for none.
  double reachRadius() const { return image_ ? reachRadius_ : 0; }

  // Whether it holds the image's part, tinted so (turned any way).
  bool shows(const RasterImage& image, const TurnedPlacement& placement) const;
  // Whether it holds the image placed so, in that box, for an output with that byte order.
  bool holds(const RasterImage& image, const TurnedPlacement& placement, const Box& box,
             const std::array<int, 4>& order) const;
  // Turns the image into the box's pixels, channels in the output's byte `order`.
  void make(const RasterImage& image, const TurnedPlacement& placement, const Box& box,
            const std::array<int, 4>& order);
  // The kept pixels that fall inside `out` (an opaque output) blended over it; its fourth byte stays full.
  void blend(const PixelWindow& out) const;
  bool empty() const { return image_ == nullptr; }
  void free();

private:
  void premultiply(const RasterImage& image, const TurnedPlacement& placement, const std::array<int, 4>& order);
  void place(const TurnedPlacement& placement);
  double farthestInRow(const std::uint32_t* row, int y) const;
  std::pair<int, int> withinReach(double Y) const;
  void turnRow(int y, std::uint32_t* out);

  const RasterImage* image_ = nullptr;
  const std::uint8_t* imagePixels_ = nullptr;
  TurnedPlacement placement_;
  Box box_;
  std::array<int, 4> order_{0, 1, 2, 3};
  // The picture's part premultiplied, with a clear pixel round it so that a sample at its edge
  // fades out without a bounds check on each neighbour.
  std::vector<std::uint32_t> source_;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  double reachRadius_ = 0;  // from the part's centre, in its pixels
  // Taking an output pixel's centre to the bordered source, in 32.32 fixed point.
  double u0_ = 0, v0_ = 0, uPerX_ = 0, vPerX_ = 0, uPerY_ = 0, vPerY_ = 0;
  std::vector<std::uint32_t> pixels_;
  // Each row's columns of the box that can hold more than clear pixels.
  std::vector<std::pair<int, int>> reachedColumns_;
};

}  // namespace engine
