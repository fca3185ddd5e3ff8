#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/SdlTurner.h"

using namespace engine;

namespace {

using Rgb = std::array<int, 3>;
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
  void TearDown() override {
    turner.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void clear() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Uint8(kBackground[0]), Uint8(kBackground[1]), Uint8(kBackground[2]), 255);
    SDL_RenderClear(renderer);
  }
  // The surface's pixels once everything asked is drawn.
  std::vector<Uint32> shown() {
    SDL_RenderFlush(renderer);
    std::vector<Uint32> out(kSize * kSize);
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
    std::array<int, 2> redAt, blueAt;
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
    expectAt(pixels, 64, 64 + (c.degrees == 0 || c.degrees == 180 ? 24 : 44), kBackground);
  }
  clear();
  ASSERT_TRUE(turner->draw(image, centred(30), kSize, kSize));
  const std::vector<Uint32> pixels = shown();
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
    p.pivot = {p.pivot.x + c.shiftX, p.pivot.y + c.shiftY};
    clear();
    ASSERT_TRUE(turner->draw(image, p, kSize, kSize));
    const std::vector<Uint32> whole = shown();
    clear();
    const std::vector<Uint32> background = shown();
    SDL_RenderSetClipRect(renderer, &c.clip);
    ASSERT_TRUE(turner->draw(image, p, kSize, kSize));
    const std::vector<Uint32> clipped = shown();
    int differing = 0, drawn = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const SDL_Point point{x, y};
        const size_t i = size_t(y * kSize + x);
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
      EXPECT_LE(c[0], kBackground[0]) << "red at " << x << "," << y;
      blue += c[2] > 200;
    }
  EXPECT_GT(blue, 2500);  // about 80 x 40
}

TEST_F(TurnerFixture, PixelsNotAtHandAreLeftToTheCaller) {
  RasterImage freed = halves();
  freed.rgba = {};
  EXPECT_FALSE(turner->draw(freed, centred(10), kSize, kSize));
}

}  // namespace
