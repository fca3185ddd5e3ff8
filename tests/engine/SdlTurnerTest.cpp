/*
 * Draws a small red and blue picture through SdlTurner and reads the resulting pixels back to
 * check turning, mirroring, tinting, clipping and sampling. The fixture gives each test its own
 * surface, software renderer and turner, and a test goes through them in one order: clear to the
 * background, draw a placement, then flush and copy the pixels out. Colours at chosen points are
 * compared with worked-out values, while the clip and window tests compare one whole drawing with
 * another. The last test also builds a renderer on a hidden window, to hold the turner's direct
 * blending against its way through a texture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/SdlTurner.h"

using namespace engine;

namespace {

using Rgb = std::array<int, 3>;
// The background is neither black nor grey, so a see-through pixel shows a different share of it
// in each channel.
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBackground{20, 30, 40};
constexpr int kSize = 128;

// 20 x 10: red on the left half, blue on the right.
RasterImage halves() {
  RasterImage image;
  image.width = 20;
  image.height = 10;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      image.rgba.insert(image.rgba.end(), x < 10 ? std::initializer_list<std::uint8_t>{255, 0, 0, 255}
                                                 : std::initializer_list<std::uint8_t>{0, 0, 255, 255});
  return image;
}

// The picture blown up to 80 x 40 about the output's centre, then turned.
TurnedPlacement centred(float degrees) {
  // Four times the 20 x 10 source in both directions: unturned it covers x 24 to 104 and y 44 to
  // 84, red left of x = 64 and blue right of it. The pivot is the middle of that box, so a turn
  // leaves the centre where it is.
  TurnedPlacement p;
  p.sourceWidth = 20;
  p.sourceHeight = 10;
  p.x = 24;
  p.y = 44;
  p.width = 80;
  p.height = 40;
  p.pivot = {64, 64};
  p.degrees = degrees;
  return p;
}

// SDL's software renderer on an opaque surface of the window's usual format.
class TurnerFixture : public ::testing::Test {
protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    turner = std::make_unique<SdlTurner>(renderer);
  }
  // Runs even when SetUp stopped at a failed assertion, hence the null checks. The turner goes
  // first because it was built on the renderer, and the renderer before the surface it draws into.
  void TearDown() override {
    turner.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void clear() {
    // SDL_RenderClear ignores the clip, so this is for the next draw: a clip left by an earlier
    // case would otherwise still cut it.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Uint8(kBackground[0]), Uint8(kBackground[1]), Uint8(kBackground[2]), 255);
    SDL_RenderClear(renderer);
  }
  // The surface's pixels once everything asked is drawn.
  std::vector<Uint32> shown() {
    // SDL may queue its draw calls, so the surface is only up to date after a flush.
    SDL_RenderFlush(renderer);
    std::vector<Uint32> out(kSize * kSize);
    // Copied row by row because the surface's pitch may be larger than its 128 x 4 bytes of
    // pixels.
    for (int y = 0; y < kSize; ++y)
      std::memcpy(&out[size_t(y * kSize)], static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                  kSize * 4);
    return out;
  }
  Rgb at(const std::vector<Uint32>& pixels, int x, int y) const {
    Uint8 r, g, b;
    SDL_GetRGB(pixels[size_t(y * kSize + x)], surface->format, &r, &g, &b);
    return {r, g, b};
  }
  void expectAt(const std::vector<Uint32>& pixels, int x, int y, Rgb want) const {
    const Rgb got = at(pixels, x, y);
    // Two steps of slack per channel take up the rounding of filtering and blending.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[size_t(c)], want[size_t(c)], 2) << "channel " << c << " at " << x << "," << y;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlTurner> turner;
  RasterImage image = halves();
};

TEST_F(TurnerFixture, TurnsMirrorsAndTintsAboutThePivot) {
  struct Case {
    const char* what;
    float degrees;
    bool flipX, flipY;
    Color tint;
    // Points well inside each half after the turn. Unturned, (34, 64) is red, 30 left of the
    // pivot; a quarter turn clockwise carries it to 30 above, (64, 34). At thirty degrees a point
    // 20 left of the pivot lands about 17 left and 10 up, at (47, 54).
    std::array<int, 2> redAt, blueAt;
    // For the faded case red comes to 255 x 0.5 tint x 0.5 alpha + 20 x 0.5 background = 73.75, so
    // 74; blue to 255 x 1 x 0.5 + 40 x 0.5 = 147.5, so 148.
    Rgb red, blue;
  };
  const Color plain = Color::white();
  const Case cases[] = {
      {"mirrored", 0, true, false, plain, {94, 64}, {34, 64}, kRed, kBlue},
      {"a quarter turn clockwise", 90, false, false, plain, {64, 34}, {64, 94}, kRed, kBlue},
      {"half a turn", 180, false, false, plain, {94, 64}, {34, 64}, kRed, kBlue},
      {"upside down and a quarter back", -90, false, true, plain, {64, 94}, {64, 34}, kRed, kBlue},
      {"thirty degrees", 30, false, false, plain, {47, 54}, {81, 74}, kRed, kBlue},
      // Half green is none on red and blue; half alpha lets half the background through.
      {"tinted and faded", 0, false, false, {0.5f, 0.5f, 1, 0.5f}, {34, 64}, {94, 64}, {74, 15, 20}, {10, 15, 148}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    TurnedPlacement p = centred(c.degrees);
    p.flipX = c.flipX;
    p.flipY = c.flipY;
    p.tint = c.tint;
    ASSERT_TRUE(turner->draw(image, p, kSize, kSize));
    const std::vector<Uint32> pixels = shown();
    expectAt(pixels, c.redAt[0], c.redAt[1], c.red);
    expectAt(pixels, c.blueAt[0], c.blueAt[1], c.blue);
    expectAt(pixels, 2, 2, kBackground);
    // Just past the picture's lower edge: lying flat it ends at y = 84 and 88 is tested, standing
    // on end it ends at 104 and 108 is tested.
    expectAt(pixels, 64, 64 + (c.degrees == 0 || c.degrees == 180 ? 24 : 44), kBackground);
  }
  clear();
  ASSERT_TRUE(turner->draw(image, centred(30), kSize, kSize));
  const std::vector<Uint32> pixels = shown();
  // Turned back by 30 degrees, (26, 46) lies about 42 left of the pivot, where the picture reaches
  // only 40.
  expectAt(pixels, 26, 46, kBackground);  // the unturned box's corner lies outside the turned picture
  expectAt(pixels, 104, 84, kBackground);
}

// Only the pixels inside the clip and the output change, and those exactly as an unclipped
// draw changes them, wherever the picture crosses the output's edges.
TEST_F(TurnerFixture, AClippedDrawMatchesTheWholeDrawInsideTheClip) {
  struct Case {
    const char* what;
    float shiftX, shiftY, degrees;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"across the left and top edges", -50, -45, 30, {0, 0, 40, 30}},
      {"across the right and bottom edges", 50, 45, 200, {90, 70, 38, 58}},
      {"a clip cutting through the middle", 0, 0, 75, {50, 20, 17, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnedPlacement p = centred(c.degrees);
    p.x += c.shiftX;
    p.y += c.shiftY;
    // The pivot moves with the box, so the picture still turns about its own centre; in the first
    // case the box starts at (-26, -1) and the pivot is (14, 19).
    p.pivot = {p.pivot.x + c.shiftX, p.pivot.y + c.shiftY};
    clear();
    ASSERT_TRUE(turner->draw(image, p, kSize, kSize));
    const std::vector<Uint32> whole = shown();
    clear();
    const std::vector<Uint32> background = shown();
    // Set after clear(), which takes any clip away again.
    SDL_RenderSetClipRect(renderer, &c.clip);
    ASSERT_TRUE(turner->draw(image, p, kSize, kSize));
    const std::vector<Uint32> clipped = shown();
    int differing = 0, drawn = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const SDL_Point point{x, y};
        const size_t i = size_t(y * kSize + x);
        // Inside the clip the unclipped drawing is wanted exactly, outside it the untouched
        // background; no rounding is allowed for.
        const Uint32 want = SDL_PointInRect(&point, &c.clip) ? whole[i] : background[i];
        differing += clipped[i] != want;
        drawn += clipped[i] != background[i];
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 100) << "the picture reaches into the clip";
  }
}

TEST_F(TurnerFixture, APartOfThePictureLendsNoColourFromTheRest) {
  clear();
  TurnedPlacement p = centred(33);
  p.sourceX = 10;  // the blue half alone, stretched over the whole rectangle
  p.sourceWidth = 10;
  ASSERT_TRUE(turner->draw(image, p, kSize, kSize));
  const std::vector<Uint32> pixels = shown();
  int blue = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Rgb c = at(pixels, x, y);
      // Blue has no red and the background has 20, so any mix of the two stays at or below 20. A
      // sample taken from the red column next to the chosen part would push an edge pixel above
      // that.
      EXPECT_LE(c[0], kBackground[0]) << "red at " << x << "," << y;
      blue += c[2] > 200;
    }
  // The full area is 3200 pixels; the margin leaves out edge pixels blended with the background.
  EXPECT_GT(blue, 2500);  // about 80 x 40
}

TEST_F(TurnerFixture, PixelsNotAtHandAreLeftToTheCaller) {
  RasterImage freed = halves();
  // The width and height stay at 20 x 10, so the empty pixel list alone must make draw() return
  // false.
  freed.rgba = {};
  EXPECT_FALSE(turner->draw(freed, centred(10), kSize, kSize));
}

// Drawing in software onto a window, the turner blends straight into the window's pixels: the
// same picture as through its texture, in its place among what is drawn before and after it,
// inside the viewport and the clip. SDL's own blend works in 256ths where ours rounds a division
// by 255, so a see-through pixel may come out up to 3 apart.
TEST_F(TurnerFixture, BlendedIntoTheWindowItLooksAsThroughItsTexture) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  constexpr int kLeft = 20, kTop = 10;
  SDL_Window* window = SDL_CreateWindow("turner", 0, 0, kSize + kLeft, kSize + kTop, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* onWindow = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(onWindow, nullptr) << SDL_GetError();
  {
    // The viewport has the size of the fixture's surface but starts at (20, 10), so the same
    // coordinates serve both renderers and a blend that missed the offset would show as differing
    // pixels.
    const SDL_Rect viewport{kLeft, kTop, kSize, kSize};
    SDL_RenderSetViewport(onWindow, &viewport);
    // Lives in an inner block so that it is gone before its renderer is destroyed below.
    SdlTurner direct(onWindow);
    ASSERT_TRUE(direct.blendsIntoWindow());
    // Without this the comparison could hold one way of drawing against itself.
    ASSERT_FALSE(SdlTurner(renderer).blendsIntoWindow()) << "a surface of our own goes through the texture";
    const SDL_Rect under{30, 30, 60, 60}, over{50, 0, 10, kSize}, clip{8, 12, 100, 90};
    const auto paint = [&](SDL_Renderer* r, SdlTurner& t, const TurnedPlacement& p, bool clipped) {
      SDL_RenderSetClipRect(r, nullptr);
      SDL_SetRenderDrawColor(r, Uint8(kBackground[0]), Uint8(kBackground[1]), Uint8(kBackground[2]), 255);
      SDL_RenderClear(r);
      SDL_SetRenderDrawColor(r, 200, 180, 20, 255);
      SDL_RenderFillRect(r, &under);
      // The clip comes after the clear and the lower rectangle, so it cuts only the picture and
      // the strip painted over it.
      if (clipped) SDL_RenderSetClipRect(r, &clip);
      EXPECT_TRUE(t.draw(image, p, kSize, kSize));
      SDL_SetRenderDrawColor(r, 10, 200, 90, 255);
      SDL_RenderFillRect(r, &over);
      SDL_RenderFlush(r);
    };
    for (const bool clipped : {false, true}) {
      SCOPED_TRACE(clipped ? "clipped" : "whole");
      TurnedPlacement p = centred(31);
      p.tint = {0.8f, 1.5f, 1, 0.7f};
      paint(renderer, *turner, p, clipped);
      const std::vector<Uint32> want = shown();
      paint(onWindow, direct, p, clipped);
      const SDL_Surface* got = SDL_GetWindowSurface(window);
      int differing = 0, picture = 0;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          // The window's surface is read with the viewport's offset added back, and decoded with
          // its own format, which need not be the fixture's.
          const auto* row = static_cast<const std::uint8_t*>(got->pixels) + (y + kTop) * got->pitch;
          Uint32 pixel;
          std::memcpy(&pixel, row + (x + kLeft) * 4, 4);
          Uint8 r, g, b;
          SDL_GetRGB(pixel, got->format, &r, &g, &b);
          const Rgb expected = at(want, x, y);
          differing += std::abs(r - expected[0]) > 3 || std::abs(g - expected[1]) > 3 || std::abs(b - expected[2]) > 3;
          // Over the background the red half comes to about 255 x 0.8 x 0.7 + 20 x 0.3 = 149, and
          // over the lower rectangle to about 203 with green near 54. That rectangle left bare has
          // green 180 and is not counted, so the count shows the picture itself was drawn.
          picture += expected[0] > 100 && expected[2] < 100 && expected[1] < 150;  // the tinted red half
        }
      EXPECT_EQ(differing, 0);
      EXPECT_GT(picture, 300);
    }
  }
  SDL_DestroyRenderer(onWindow);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
