#include <gtest/gtest.h>

#include <array>

#include "engine/render/RasterTransform.h"

using namespace engine;

namespace {

using Rgba = std::array<int, 4>;

Rgba pixel(const RasterImage& image, int x, int y) {
  const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

// 8 x 4: red on the left half, blue on the right, the blue half-transparent.
RasterImage halves() {
  RasterImage image;
  image.width = 8;
  image.height = 4;
  image.bounds = {1, 2, 8, 4};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      image.rgba.insert(image.rgba.end(), x < 4 ? std::initializer_list<std::uint8_t>{255, 0, 0, 255}
                                                : std::initializer_list<std::uint8_t>{0, 0, 255, 128});
  return image;
}

void expectNearPixel(const RasterImage& image, int x, int y, Rgba want) {
  const Rgba got = pixel(image, x, y);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 2) << "channel " << c << " at " << x << "," << y;
}

TEST(RenderTransform, StretchesMirrorsAndTurnsKeepingStraightAlpha) {
  struct Case {
    const char* what;
    Vec2 size;
    float degrees;
    bool flipX, flipY;
    int width, height;
    std::array<int, 2> redAt, blueAt;
  };
  const Case cases[] = {
      {"as it is", {8, 4}, 0, false, false, 8, 4, {1, 2}, {6, 2}},
      {"stretched", {16, 8}, 0, false, false, 16, 8, {3, 4}, {13, 4}},
      {"shrunk to a quarter", {2, 1}, 0, false, false, 2, 1, {0, 0}, {1, 0}},
      {"mirrored", {8, 4}, 0, true, false, 8, 4, {6, 2}, {1, 2}},
      {"upside down", {8, 4}, 0, false, true, 8, 4, {1, 1}, {6, 1}},
      {"a quarter turn clockwise", {8, 4}, 90, false, false, 4, 8, {2, 1}, {2, 6}},
      {"half a turn", {8, 4}, 180, false, false, 8, 4, {6, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RasterImage out = RasterTransform::turned(halves(), c.size, c.degrees, c.flipX, c.flipY);
    ASSERT_EQ(out.width, c.width);
    ASSERT_EQ(out.height, c.height);
    EXPECT_EQ(out.bounds, (Rect{1, 2, 8, 4})) << "still describes the picture";
    expectNearPixel(out, c.redAt[0], c.redAt[1], {255, 0, 0, 255});
    expectNearPixel(out, c.blueAt[0], c.blueAt[1], {0, 0, 255, 128});
  }
}

TEST(RenderTransform, ATurnGrowsToTheBoundingBoxWithClearCorners) {
  const RasterImage out = RasterTransform::turned(halves(), {8, 4}, 45, false, false);
  EXPECT_EQ(out.width, 9);  // 8 cos 45 + 4 sin 45 = 8.49
  EXPECT_EQ(out.height, 9);
  EXPECT_EQ(pixel(out, 0, 0)[3], 0);
  EXPECT_EQ(pixel(out, 8, 8)[3], 0);
  EXPECT_GT(pixel(out, 4, 4)[3], 100);
  EXPECT_EQ(RasterTransform::turned(halves(), {0, 4}, 0, false, false).rgba.size(), 0u) << "nothing to draw";
  const RasterImage speck = RasterTransform::turned(halves(), {0.3f, 0.2f}, 0, false, false);
  EXPECT_EQ(speck.width, 1) << "less than a pixel still ends, in one pixel";
  EXPECT_EQ(speck.height, 1);
}

}  // namespace
