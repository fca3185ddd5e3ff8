#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/render/RasterTransform.h"
#include "engine/render/TurnedCopy.h"

using namespace engine;

namespace {

constexpr int kOut = 96;
constexpr std::array<int, 4> kWindowOrder{2, 1, 0, 3};

// 60 x 60 light rays as the title's: eight soft wedges fading outwards, a clear gap between
// them and clear corners past a radius of 26.
RasterImage rays() {
  RasterImage image;
  image.width = image.height = 60;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const double dx = x + 0.5 - 30, dy = y + 0.5 - 30, r = std::hypot(dx, dy);
      const double turn = std::fmod(std::atan2(dy, dx) / (2 * std::numbers::pi) * 8 + 8, 1);
      const bool ray = turn < 0.45 || r < 6;
      const int alpha = ray && r < 26 ? int(230 * (1 - r / 26)) : 0;
      image.rgba.insert(image.rgba.end(), {std::uint8_t(250 - x), std::uint8_t(200 + y / 2), 120, std::uint8_t(alpha)});
    }
  return image;
}

// Opaque pixels with something in every channel, so a wrong blend shows.
std::vector<std::uint8_t> ground() {
  std::vector<std::uint8_t> pixels(size_t(kOut) * kOut * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 4 == 3 ? 255 : std::uint8_t((i * 7 / 5) % 256);
  return pixels;
}

PixelWindow windowOn(std::vector<std::uint8_t>& pixels, int left = 0, int top = 0, int width = kOut,
                     int height = kOut) {
  return {pixels.data() + (size_t(top) * kOut + size_t(left)) * 4, kOut * 4, left, top, width, height, kWindowOrder};
}

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

struct Case {
  float degrees;
  Color tint;
  bool flipX;
  float width, height;  // drawn size of the 60 x 60 picture
  Vec2 pivot;
};

TurnedPlacement placed(const Case& c) {
  TurnedPlacement p;
  p.sourceWidth = p.sourceHeight = 60;
  p.x = 48 - c.width / 2 + 0.3f;
  p.y = 48 - c.height / 2 - 0.2f;
  p.width = c.width;
  p.height = c.height;
  p.pivot = c.pivot;
  p.degrees = c.degrees;
  p.flipX = c.flipX;
  p.tint = c.tint;
  return p;
}

// What the title's rays look like must not change with the way they are drawn: the kept
// premultiplied turn blended over the window is the careful sampler's turn blended over it,
// to a few levels of rounding, at every angle, stretch, mirror, tint and pivot.
TEST(RenderTurnedCopy, BlendsWhatTheSamplerBlends) {
  const RasterImage image = rays();
  const Case cases[] = {
      {0.3f, Color::white(), false, 60, 60, {48, 48}},
      {-37.5f, {1, 1, 1, 0.85f}, false, 60, 60, {48, 48}},
      {45, {1.3f, 0.7f, 1, 0.6f}, true, 60, 60, {48, 48}},
      {200, Color::white(), false, 84, 70, {48, 48}},
      {-120, Color::white(), false, 50, 50, {40, 57}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const TurnedPlacement p = placed(c);
    std::vector<std::uint8_t> want = ground(), row;
    RasterTransform::blendTurned(image, p, windowOn(want), row);
    TurnedCopy copy;
    copy.make(image, p, TurnedCopy::reach(p, kOut, kOut), kWindowOrder);
    std::vector<std::uint8_t> got = ground();
    copy.blend(windowOn(got));
    EXPECT_LE(largestDifference(got, want), 3);
    EXPECT_GT(largestDifference(ground(), want), 100) << "the rays show";

    // Made again within the reach of its clear corners, it loses none of its pixels.
    const TurnedCopy::Box cut = TurnedCopy::reach(p, kOut, kOut, copy.reachRadius());
    copy.make(image, p, cut, kWindowOrder);
    got = ground();
    copy.blend(windowOn(got));
    EXPECT_LE(largestDifference(got, want), 3);
  }
}

TEST(RenderTurnedCopy, TheReachOfRoundRaysLeavesOutTheirTurnedCorners) {
  const RasterImage image = rays();
  const TurnedPlacement p = placed({45, Color::white(), false, 60, 60, {48, 48}});
  TurnedCopy copy;
  copy.make(image, p, TurnedCopy::reach(p, kOut, kOut), kWindowOrder);
  EXPECT_NEAR(copy.reachRadius(), 26, 1.5);
  const TurnedCopy::Box whole = TurnedCopy::reach(p, kOut, kOut), cut = TurnedCopy::reach(p, kOut, kOut, 26);
  EXPECT_GE(whole.width, 84);  // 60 * sqrt(2)
  EXPECT_LE(cut.width, 60);
  EXPECT_LE(cut.height, 60);
}

// A changed area blends only its own pixels, as the whole blend would there.
TEST(RenderTurnedCopy, BlendingAWindowTouchesOnlyItsPixels) {
  const RasterImage image = rays();
  const TurnedPlacement p = placed({-20, Color::white(), false, 60, 60, {48, 48}});
  TurnedCopy copy;
  copy.make(image, p, TurnedCopy::reach(p, kOut, kOut), kWindowOrder);
  std::vector<std::uint8_t> whole = ground(), part = ground();
  copy.blend(windowOn(whole));
  copy.blend(windowOn(part, 30, 40, 25, 17));
  const std::vector<std::uint8_t> before = ground();
  for (int y = 0; y < kOut; ++y)
    for (int x = 0; x < kOut; ++x) {
      const bool inside = x >= 30 && x < 55 && y >= 40 && y < 57;
      const size_t at = (size_t(y) * kOut + size_t(x)) * 4;
      for (size_t c = 0; c < 4; ++c)
        ASSERT_EQ(part[at + c], inside ? whole[at + c] : before[at + c]) << x << "," << y;
    }
}

// A copy is used again only for the same pixels placed the same way: a step of the turn, a
// new tint or pixels made again all make it anew.
TEST(RenderTurnedCopy, HoldsOnlyWhatItWasMadeFrom) {
  const RasterImage image = rays();
  RasterImage again = image;
  const TurnedPlacement p = placed({10, Color::white(), false, 60, 60, {48, 48}});
  const TurnedCopy::Box box = TurnedCopy::reach(p, kOut, kOut);
  TurnedCopy copy;
  EXPECT_FALSE(copy.holds(image, p, box, kWindowOrder));
  copy.make(image, p, box, kWindowOrder);
  EXPECT_TRUE(copy.holds(image, p, box, kWindowOrder));
  TurnedPlacement stepped = p, tinted = p, moved = p;
  stepped.degrees = 10.6f;
  tinted.tint = {1, 1, 1, 0.5f};
  moved.x += 1;
  EXPECT_FALSE(copy.holds(image, stepped, box, kWindowOrder));
  EXPECT_TRUE(copy.shows(image, stepped)) << "its premultiplied pixels serve the next step";
  EXPECT_FALSE(copy.holds(image, tinted, box, kWindowOrder));
  EXPECT_FALSE(copy.holds(image, moved, box, kWindowOrder));
  EXPECT_FALSE(copy.holds(again, p, box, kWindowOrder));
  EXPECT_FALSE(copy.holds(image, p, box, {0, 1, 2, 3}));
  copy.free();
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(copy.holds(image, p, box, kWindowOrder));
}

}  // namespace
