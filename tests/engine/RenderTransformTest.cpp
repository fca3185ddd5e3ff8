#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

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

// 40 x 30: an opaque disc with a soft rim fading over four pixels to clear, its colours changing
// from pixel to pixel; the clear pixels around it hold a green that must never show.
RasterImage softDisc() {
  RasterImage image;
  image.width = 40;
  image.height = 30;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const float fromRim = std::hypot(float(x) - 21.5f, float(y) - 14.f) - 11;
      const auto alpha = std::uint8_t(std::clamp(1 - fromRim / 4, 0.f, 1.f) * 255);
      if (alpha == 0) image.rgba.insert(image.rgba.end(), {0, 255, 0, 0});
      else image.rgba.insert(image.rgba.end(), {std::uint8_t(x * 6), std::uint8_t(y * 8), std::uint8_t(x * y), alpha});
    }
  return image;
}

// Pixels of a 96 x 96 output, or of a window of it, as drawTurned writes them.
std::vector<std::uint8_t> drawn(const RasterImage& image, const TurnedPlacement& p, RasterTransform::Sampling sampling,
                                std::array<int, 4> order, int left = 0, int top = 0, int width = 96, int height = 96) {
  std::vector<std::uint8_t> out(size_t(width * height) * 4, 77);
  RasterTransform::drawTurned(image, p, {out.data(), width * 4, left, top, width, height, order}, sampling);
  return out;
}

// The rows' quick inside must give every pixel exactly the bytes of the careful pixel-by-pixel
// way, whatever the turn, stretch, mirroring, tint, part, channel order or window.
TEST(RenderTransform, QuickRowsGiveEveryPixelTheCarefulBytes) {
  struct Case {
    const char* what;
    float degrees, width, height;
    bool flipX, flipY;
    Color tint;
    std::array<int, 4> source;  // x, y, width, height
    std::array<int, 4> order;
  };
  const Color plain = Color::white();
  const std::array<int, 4> whole{0, 0, 40, 30}, rgba{0, 1, 2, 3}, bgra{2, 1, 0, 3}, abgr{3, 2, 1, 0};
  const Case cases[] = {
      {"upright, as large", 0, 40, 30, false, false, plain, whole, rgba},
      {"a slight sway", 3.25f, 40, 30, false, false, plain, whole, bgra},
      {"a sway back, blown up", -6.5f, 86, 61, false, false, plain, whole, bgra},
      {"shrunk and mirrored", 33, 17, 13, true, false, plain, whole, rgba},
      {"a quarter turn, upside down", 90, 52, 40, false, true, plain, whole, bgra},
      {"half a turn, both mirrored", 181, 44, 35, true, true, plain, whole, abgr},
      {"tinted past white and faded", -20, 60, 45, false, false, {0.4f, 1.3f, 2.5f, 0.6f}, whole, bgra},
      {"tinted, other channel order", 47, 60, 45, true, false, {0.7f, 0.2f, 1, 1}, whole, abgr},
      {"a part cut from the middle", 12, 70, 50, false, false, plain, {8, 5, 23, 17}, bgra},
      {"a part at the corner, stretched thin", -75, 90, 9, false, true, plain, {0, 0, 25, 30}, rgba},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnedPlacement p;
    std::tie(p.sourceX, p.sourceY, p.sourceWidth, p.sourceHeight) = std::tuple(c.source[0], c.source[1], c.source[2], c.source[3]);
    p.x = 48 - c.width / 2 + 0.3f;
    p.y = 48 - c.height / 2 - 0.45f;
    p.width = c.width;
    p.height = c.height;
    p.pivot = {47.1f, 50.7f};
    p.degrees = c.degrees;
    p.flipX = c.flipX;
    p.flipY = c.flipY;
    p.tint = c.tint;
    const RasterImage image = softDisc();
    const auto quick = drawn(image, p, RasterTransform::Sampling::Spans, c.order);
    const auto careful = drawn(image, p, RasterTransform::Sampling::EachPixel, c.order);
    int differing = 0, opaque = 0, seeThrough = 0;
    for (size_t i = 0; i < quick.size(); i += 4) {
      differing += !std::equal(&quick[i], &quick[i + 4], &careful[i]);
      const int alpha = quick[i + size_t(c.order[3])];
      opaque += alpha == std::lround(255 * c.tint.a);
      seeThrough += alpha > 0 && alpha < 200 * c.tint.a;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(opaque, 30) << "the inside is drawn";
    EXPECT_GT(seeThrough, 10) << "so is the soft rim";
    // A window cut out of the output holds the same bytes: one the picture's edges cross, and
    // strips at the sides that the picture does not reach (written to their ends, no further).
    for (const auto& [left, top, width, height] :
         {std::array<int, 4>{31, 40, 23, 11}, std::array<int, 4>{0, 0, 9, 96}, std::array<int, 4>{89, 0, 7, 96}}) {
      const auto window = drawn(image, p, RasterTransform::Sampling::Spans, c.order, left, top, width, height);
      for (int y = 0; y < height; ++y)
        EXPECT_TRUE(std::equal(&window[size_t(y * width) * 4], &window[size_t(y * width + width) * 4],
                               &quick[(size_t(top + y) * 96 + size_t(left)) * 4]))
            << "row " << y << " of the window at " << left << "," << top;
    }
  }
}

// Where the picture thins out to clear, a pixel keeps the colour of the picture under it: a
// clear pixel lends none of its own (no fringe), however the picture is turned or tinted.
TEST(RenderTransform, SeeThroughEdgesKeepTheirColour) {
  RasterImage orange = softDisc();
  for (size_t i = 0; i < orange.rgba.size(); i += 4)
    if (orange.rgba[i + 3] > 0) std::copy_n(std::array<std::uint8_t, 3>{250, 120, 10}.data(), 3, &orange.rgba[i]);
  for (float degrees : {0.f, 5.5f, -41.f}) {
    TurnedPlacement p;
    p.sourceWidth = 40;
    p.sourceHeight = 30;
    p.x = 10;
    p.y = 20;
    p.width = 71;
    p.height = 47;
    p.pivot = {45, 43};
    p.degrees = degrees;
    p.tint = {1, 0.5f, 2, 1};
    const auto out = drawn(orange, p, RasterTransform::Sampling::Spans, {0, 1, 2, 3});
    int soft = 0;
    for (size_t i = 0; i < out.size(); i += 4) {
      if (out[i + 3] == 0) continue;
      soft += out[i + 3] < 255;
      EXPECT_EQ(out[i], 250) << "at " << i / 4 << ", " << degrees << " degrees";
      EXPECT_EQ(out[i + 1], 60);
      EXPECT_EQ(out[i + 2], 20);
    }
    EXPECT_GT(soft, 50);
  }
}

// A picture shrunk to an eighth is halved twice, through both kept buffers; halving
// the same picture again reuses their storage instead of making new.
TEST(RenderTransform, HalvingForAShrunkDrawingReusesTheKeptBuffers) {
  RasterImage big;
  big.width = 64;
  big.height = 32;
  big.rgba.assign(64 * 32 * 4, 200);
  std::array<RasterImage, 2> kept;
  EXPECT_EQ(&RasterTransform::halvedFor(big, {40, 20}, kept), &big) << "shrunk by less than half: as it is";
  const RasterImage& first = RasterTransform::halvedFor(big, {8, 4}, kept);
  EXPECT_EQ(first.width, 16) << "halved while 8 is less than half of it";
  EXPECT_EQ(first.height, 8);
  expectNearPixel(first, 3, 3, {200, 200, 200, 200});
  const std::uint8_t* storage[2] = {kept[0].rgba.data(), kept[1].rgba.data()};
  const RasterImage& again = RasterTransform::halvedFor(big, {8, 4}, kept);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(kept[0].rgba.data(), storage[0]);
  EXPECT_EQ(kept[1].rgba.data(), storage[1]);
}

// Blended straight onto opaque pixels, the picture puts down what its drawn pixels would over
// them: each channel the nearest whole number to (drawn x alpha + under x (255 - alpha)) / 255,
// the fourth byte left full, the pixels it does not reach untouched.
TEST(RenderTransform, BlendingOntoOpaquePixelsPutsTheDrawnPixelsOverThem) {
  const RasterImage image = softDisc();
  for (const Color tint : {Color::white(), Color{1.4f, 0.6f, 1, 0.55f}}) {
    TurnedPlacement p;
    p.sourceWidth = 40;
    p.sourceHeight = 30;
    p.x = 9.6f;
    p.y = 21.2f;
    p.width = 77;
    p.height = 52;
    p.pivot = {50, 44};
    p.degrees = -8.5f;
    p.tint = tint;
    const std::array<int, 4> order{2, 1, 0, 3};
    const auto picture = drawn(image, p, RasterTransform::Sampling::Spans, order);
    std::vector<std::uint8_t> under(picture.size());
    for (size_t i = 0; i < under.size(); ++i) under[i] = i % 4 == 3 ? 255 : std::uint8_t(i * 7 / 5);
    std::vector<std::uint8_t> blended = under, row;
    RasterTransform::blendTurned(image, p, {blended.data(), 96 * 4, 0, 0, 96, 96, order}, row);
    int differing = 0, seeThrough = 0;
    for (size_t i = 0; i < picture.size(); i += 4) {
      const int alpha = picture[i + 3];
      seeThrough += alpha > 0 && alpha < 255;
      for (size_t c = 0; c < 4; ++c) {
        const long want = c == 3 ? 255 : std::lround((picture[i + c] * alpha + under[i + c] * (255 - alpha)) / 255.0);
        differing += blended[i + c] != (alpha == 0 ? under[i + c] : want);
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(seeThrough, 200);
  }
}

}  // namespace
