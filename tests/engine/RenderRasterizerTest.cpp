/*
 * Renders fixture SVGs, a PNG written on the spot and in-memory textures through SvgRasterizer,
 * then checks sizes, bounds and single pixels of the RasterImage that comes back. The later tests
 * cover its cache: which requests share an image, what clearing does, and how dropped pixels
 * return. Failures are observed through an empty result together with the lines in Log, which
 * outlives a single test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SvgRasterizer.h"

using namespace engine;

namespace {

const std::filesystem::path kHalves = std::filesystem::path(PC_FIXTURES_DIR) / "render/art/halves.svg";

using Rgba = std::array<int, 4>;

Rgba pixel(const RasterImage& image, int x, int y) {
  // Rows are packed without padding, four bytes to a pixel: in a 40 wide image, (30, 10) starts at
  // byte (10 * 40 + 30) * 4 = 1720. Nothing checks the range, so x and y must lie inside an image
  // that still has its pixels.
  const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

void expectPixel(const RasterImage& image, int x, int y, Rgba want) {
  const Rgba got = pixel(image, x, y);
  // One level of slack per channel absorbs the rounding of half opacity and of dividing the colour
  // by alpha again.
  for (int c = 0; c < 4; ++c)
    EXPECT_NEAR(got[c], want[c], 1) << "channel " << c << " at " << x << "," << y;
}

class RasterizerFixture : public ::testing::Test {
protected:
  // Log is shared by the whole process; lines left by an earlier test would upset the counts
  // below.
  RasterizerFixture() { Log::clear(); }
  SvgRasterizer rasterizer;
};

// The right half is blue at half opacity: cairo hands it over as (0, 0, 128, 128); straight
// alpha must give full blue back.
TEST_F(RasterizerFixture, WholeFileAtTwoScalesWithStraightAlpha) {
  struct Case {
    float scale;
    int width, height;
  };
  for (const Case c : {Case{1, 40, 20}, Case{2, 80, 40}, Case{0.5f, 20, 10}}) {
    SCOPED_TRACE(c.scale);
    auto image = rasterizer.rasterize(kHalves, "", c.scale);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    // Bounds stay in picture units at every scale; only width and height grow with it.
    EXPECT_EQ(image->bounds, (Rect{0, 0, 40, 20}));
    // Turns a point of the picture into a pixel, cutting off fractions: at scale 0.5, (8, 7)
    // becomes (4, 3).
    const auto at = [&](float x, float y) { return std::pair{int(x * c.scale), int(y * c.scale)}; };
    auto [rx, ry] = at(2, 16);
    expectPixel(*image, rx, ry, {255, 0, 0, 255});
    auto [bx, by] = at(30, 10);
    expectPixel(*image, bx, by, {0, 0, 255, 128});
    auto [gx, gy] = at(8, 7);
    expectPixel(*image, gx, gy, {0, 255, 0, 255});
  }
}

TEST_F(RasterizerFixture, OneElementIsCutToItsBoundsAndKeepsItsPlace) {
  EXPECT_EQ(rasterizer.bounds(kHalves, "badge"), (Rect{4, 4, 8, 6}));
  auto image = rasterizer.rasterize(kHalves, "badge", 2);
  ASSERT_TRUE(image);
  // The 8 x 6 element at scale 2 gives 16 x 12 pixels, while its bounds keep the unscaled place.
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 12);
  EXPECT_EQ(image->bounds, (Rect{4, 4, 8, 6}));
  // Only the element: the red rectangle around it is not drawn.
  for (int y = 0; y < image->height; y += 5)
    for (int x = 0; x < image->width; x += 5) expectPixel(*image, x, y, {0, 255, 0, 255});
}

// librsvg measures a lone straight stroke as reaching out to the picture's origin; the element
// must still come out no larger than what it paints (a round-capped 2-unit line, plus an edge).
TEST_F(RasterizerFixture, AnElementIsMeasuredByWhatItPaints) {
  const auto bounds = rasterizer.bounds(kHalves, "whisker");
  ASSERT_TRUE(bounds);
  EXPECT_GE(bounds->x, 13);
  EXPECT_GE(bounds->y, 10);
  EXPECT_LE(bounds->xMax(), 17);
  EXPECT_LE(bounds->yMax(), 18);
  auto image = rasterizer.rasterize(kHalves, "whisker", 1);
  ASSERT_TRUE(image);
  // The image begins at the corner of the bounds, so that corner is subtracted from the picture
  // point (15, 14); were bounds->x 13, the stroke would be looked for in column 2.
  expectPixel(*image, int(15 - bounds->x), int(14 - bounds->y), {0, 0, 0, 255});
}

TEST_F(RasterizerFixture, CachesPerPictureElementAndScaleUntilCleared) {
  auto first = rasterizer.rasterize(kHalves, "", 1);
  // Shared pointers compare by address, so this asks for the very same object and not merely equal
  // pixels.
  EXPECT_EQ(rasterizer.rasterize(kHalves, "", 1), first);
  EXPECT_NE(rasterizer.rasterize(kHalves, "", 2), first);
  EXPECT_NE(rasterizer.rasterize(kHalves, "badge", 1), first);
  // Whole file at 1, whole file at 2 and badge at 1; the repeated request added nothing.
  EXPECT_EQ(rasterizer.cachedImages(), 3u);
  const auto generation = rasterizer.generation();
  rasterizer.clear();
  EXPECT_NE(rasterizer.generation(), generation);
  EXPECT_EQ(rasterizer.cachedImages(), 0u);
  // The old image is still held by first, so its address cannot be reused and a different pointer
  // proves a new object.
  EXPECT_NE(rasterizer.rasterize(kHalves, "", 1), first);
}

TEST_F(RasterizerFixture, BrokenInputIsLoggedOnceAndDrawsNothing) {
  const std::filesystem::path garbage = std::filesystem::path(PC_FIXTURES_DIR) / "render/art/doll/puppet.json";
  struct Case {
    std::filesystem::path file;
    const char* element;
    float scale;
  };
  // A missing element, a missing file, a file that is no picture, and two scales that give no
  // size.
  for (const Case& c : {Case{kHalves, "nosuch", 1}, Case{"/nonexistent/x.svg", "", 1}, Case{garbage, "", 1},
                        Case{kHalves, "", 0}, Case{kHalves, "", -1}}) {
    SCOPED_TRACE(c.file.string() + "#" + c.element);
    Log::clear();
    EXPECT_FALSE(rasterizer.rasterize(c.file, c.element, c.scale));
    // The same request must fail again without adding a second line.
    EXPECT_FALSE(rasterizer.rasterize(c.file, c.element, c.scale));
    EXPECT_GE(Log::lines().size(), 1u);
    // For a scale of zero or less the number of lines is left open; only the first one is
    // required.
    if (c.scale > 0) {
      EXPECT_EQ(Log::lines().size(), 1u);
    }
  }
}

TEST_F(RasterizerFixture, GeneratedTexturesGiveTheirOwnPixels) {
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->pixels = {10, 20, 30, 40, 50, 60, 70, 80};
  // The scale of 3 has no effect here: a generated texture keeps its own 2 x 1 pixels.
  auto image = rasterizer.rasterize(std::shared_ptr<const Texture>(texture), "", 3);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->rgba, texture->pixels);

  auto wrongSize = std::make_shared<Texture>();
  wrongSize->width = 4;
  wrongSize->height = 4;
  // A 4 x 4 texture needs 64 bytes; with 3 it must be refused, and the log must name both figures.
  wrongSize->pixels = {1, 2, 3};
  EXPECT_FALSE(rasterizer.rasterize(std::shared_ptr<const Texture>(wrongSize), "", 1));
  EXPECT_TRUE(Log::contains("3 bytes for 4x4"));
}

// Once a picture is uploaded its pixels leave the cache; asked for again, they come back the
// same, in the same object (uploads are keyed by it), at any scale the picture was made at.
TEST_F(RasterizerFixture, DroppedPixelsAreMadeAgainInTheSameObject) {
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->pixels = {10, 20, 30, 40, 50, 60, 70, 80};
  struct Case {
    const char* what;
    std::shared_ptr<const RasterImage> image;
  };
  for (const Case& c : {Case{"whole file", rasterizer.rasterize(kHalves, "", 2)},
                        Case{"element at an uneven scale", rasterizer.rasterize(kHalves, "badge", 0.7f)},
                        Case{"generated", rasterizer.rasterize(std::shared_ptr<const Texture>(texture), "", 1)}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.image);
    // A full copy, because dropPixels empties the shared object itself and nothing would be left
    // to compare with.
    const RasterImage before = *c.image;
    EXPECT_TRUE(rasterizer.dropPixels(*c.image));
    EXPECT_TRUE(c.image->rgba.empty());
    EXPECT_EQ(c.image->width, before.width);
    EXPECT_EQ(c.image->bounds, before.bounds);
    // pixels() must refill the object it is given and return that one, so the addresses are
    // compared before the bytes.
    EXPECT_EQ(&rasterizer.pixels(*c.image), c.image.get());
    EXPECT_EQ(c.image->rgba, before.rgba);
  }
  RasterImage foreign;
  foreign.width = foreign.height = 1;
  foreign.rgba = {1, 2, 3, 4};
  EXPECT_FALSE(rasterizer.dropPixels(foreign));
  EXPECT_EQ(foreign.rgba.size(), 4u) << "not the cache's to drop";
  // An image the cache did not make is handed straight back.
  EXPECT_EQ(&rasterizer.pixels(foreign), &foreign);
}

// Written by us, read back by cairo through the rasteriser: the same straight pixels.
TEST_F(RasterizerFixture, PngRoundTripKeepsStraightAlpha) {
  // The process id keeps test runs going on side by side from writing the same file.
  const auto file = std::filesystem::path(::testing::TempDir()) / ("render-roundtrip-" + std::to_string(::getpid()) + ".png");
  // Row by row: red, half-clear blue, green, clear. The clear pixel is all zeros because
  // premultiplied storage could not keep a colour for it.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 128, 0, 255, 0, 255, 0, 0, 0, 0};
  ASSERT_TRUE(PngFile::write(file, 2, 2, rgba));
  auto image = rasterizer.rasterize(file, "", 1);
  // Removed before the assertions, since a failing ASSERT leaves the test at once and the file
  // would stay behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 2);
  expectPixel(*image, 0, 0, {255, 0, 0, 255});
  expectPixel(*image, 1, 0, {0, 0, 255, 128});
  expectPixel(*image, 0, 1, {0, 255, 0, 255});
  expectPixel(*image, 1, 1, {0, 0, 0, 0});
  // 3 x 3 would need 36 bytes and the array has 16.
  EXPECT_FALSE(PngFile::write(file, 3, 3, rgba)) << "size mismatch refused";
  EXPECT_FALSE(PngFile::write("/nonexistent/dir/x.png", 2, 2, rgba));
}

}  // namespace
