#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/render/RasterImage.h"
#include "engine/render/RasterTransform.h"

using namespace engine;

namespace {

// A software renderer drawing into a plain surface: no video driver needed.
class VariantFixture : public ::testing::Test {
protected:
  VariantFixture()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {
    image.width = 10;
    image.height = 6;
    image.rgba.assign(10 * 6 * 4, 255);
  }
  ~VariantFixture() override {
    variants.reset();
    textures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void SetUp() override {
    ASSERT_TRUE(renderer) << SDL_GetError();
    textures = std::make_unique<SdlTextureCache>(renderer);
    variants = std::make_unique<SdlVariantCache>(*textures);
  }
  const SdlVariantCache::Copy* ask(float degrees, int width = 10) {
    return variants->find(SdlVariantCache::keyFor(image, width, 6, degrees, false, false));
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  RasterImage image;
  std::unique_ptr<SdlTextureCache> textures;
  std::unique_ptr<SdlVariantCache> variants;
};

TEST_F(VariantFixture, ACopyIsMadeTheSecondFrameInARowAndKeptWhileUsed) {
  EXPECT_EQ(ask(30), nullptr) << "first frame: drawn directly";
  variants->beginFrame();
  const SdlVariantCache::Copy* made = ask(30);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->width(), 12);  // 10 cos 30 + 6 sin 30 = 11.66
  EXPECT_FALSE(made->opaque) << "the turn leaves clear corners";
  const SdlVariantCache::Copy kept = *made;
  for (int frame = 0; frame < 300; ++frame) {
    variants->beginFrame();
    const SdlVariantCache::Copy* again = ask(30.001f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->place.page, kept.place.page);
    EXPECT_EQ(again->place.area.x, kept.place.area.x);
    EXPECT_EQ(again->place.area.y, kept.place.area.y);
  }
  EXPECT_EQ(variants->size(), 1u);
  EXPECT_EQ(textures->size(), 0u) << "a copy is no upload of its own";
  EXPECT_EQ(variants->pages().pages(), 1);
}

TEST_F(VariantFixture, AnAngleThatChangesEveryFrameMakesNoCopies) {
  // Steps of this small picture are about 5 degrees; 10 a frame lands on a new one each time.
  for (int frame = 0; frame < 30; ++frame) {
    variants->beginFrame();
    EXPECT_EQ(ask(float(frame) * 10), nullptr);
  }
  EXPECT_EQ(variants->size(), 0u);
}

// The pet's idle loops through the same poses: the first round draws them directly, the second
// makes their copies, and later rounds only use them.
TEST_F(VariantFixture, ALoopingAnimationGetsCopiesOnItsSecondRoundAndMakesNoneAfter) {
  constexpr int kPoses = 12;
  const auto round = [&](std::vector<int>& got) {
    got.clear();
    for (int pose = 0; pose < kPoses; ++pose) {
      variants->beginFrame();
      const SdlVariantCache::Copy* copy = ask(float(pose) * 10);
      got.push_back(copy ? copy->place.area.x * 10000 + copy->place.area.y : -1);
    }
  };
  std::vector<int> first, second, third;
  round(first);
  EXPECT_EQ(std::count(first.begin(), first.end(), -1), kPoses) << "each pose once: drawn directly";
  round(second);
  EXPECT_EQ(std::count(second.begin(), second.end(), -1), 0);
  round(third);
  EXPECT_EQ(third, second) << "the copies of the second round, none new";
  EXPECT_EQ(variants->size(), size_t(kPoses));
}

// The copy's pixels are the picture as the turning sampler draws it there directly: stretched,
// turned, mirrored and tinted, straight alpha in the page's byte order.
TEST_F(VariantFixture, ACopyHoldsThePixelsOfTheDirectDrawing) {
  RasterImage picture;
  picture.width = 12;
  picture.height = 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x)
      picture.rgba.insert(picture.rgba.end(), {std::uint8_t(x * 20), std::uint8_t(y * 30), 200, std::uint8_t(x < 6 ? 255 : 120)});
  const Color tint{1, 0.5f, 0.25f};
  const auto key = SdlVariantCache::keyFor(picture, 20, 14, 33, true, false, tint);
  variants->find(key);
  variants->beginFrame();
  const SdlVariantCache::Copy* copy = variants->find(key);
  ASSERT_NE(copy, nullptr);

  TurnedPlacement direct;
  direct.sourceWidth = 12;
  direct.sourceHeight = 8;
  direct.width = 20;
  direct.height = 14;
  direct.x = (float(copy->width()) - 20) / 2;
  direct.y = (float(copy->height()) - 14) / 2;
  direct.pivot = {float(copy->width()) / 2, float(copy->height()) / 2};
  direct.degrees = 33;  // within half a step of the key's angle: the copy's own is a little off
  direct.flipX = true;
  direct.tint = tint;
  std::vector<std::uint8_t> want(size_t(copy->width() * copy->height() * 4));
  RasterTransform::drawTurned(picture, direct, {want.data(), copy->width() * 4, 0, 0, copy->width(), copy->height()});

  SdlCopyPages& pages = const_cast<SdlCopyPages&>(variants->pages());
  PixelWindow got;
  ASSERT_TRUE(pages.lock(copy->place, got));
  int far = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x)
      for (int c = 0; c < 4; ++c) {
        const int have = got.pixels[size_t(y) * size_t(got.pitch) + size_t(x) * 4 + size_t(got.order[size_t(c)])];
        far += std::abs(have - int(want[(size_t(y) * size_t(got.width) + size_t(x)) * 4 + size_t(c)])) > 24;
      }
  pages.unlock(copy->place);
  EXPECT_LT(far, got.width * got.height / 20) << "channels off by more than a turn step's difference";
}

// A copy's tint is in its pixels; its fade is the page's, as it is drawn. An opaque picture's
// faded upright copy lives on a page without alpha, which the blitter fades fastest.
TEST_F(VariantFixture, TintsGoIntoTheCopyAndFadesIntoItsDrawing) {
  struct Case {
    const char* what;
    Color tint;
    bool toFade, opaque;
    float alpha;
    int red, green;
    SdlCopyPages::Kind kind;
  };
  const Case cases[] = {
      {"tinted", {1, 0.5f, 0, 0.5f}, false, false, 1, 128, 64, SdlCopyPages::Kind::Blended},
      {"faded", {1, 1, 1, 1}, true, false, 0.5f, 128, 128, SdlCopyPages::Kind::Faded},
      {"opaque, faded", {1, 1, 1, 1}, true, true, 0.5f, 128, 128, SdlCopyPages::Kind::FadedOpaque},
      {"opaque", {0, 1, 0, 1}, false, true, 1, 0, 255, SdlCopyPages::Kind::Opaque},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto key = SdlVariantCache::keyFor(image, 10, 7, 0, false, false, c.tint, c.toFade, c.opaque);
    variants->find(key);
    variants->beginFrame();
    const SdlVariantCache::Copy* made = variants->find(key);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(variants->pages().kindOf(made->place.page), c.kind);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    variants->draw(*made, 0, 0, c.alpha);
    Uint8 rgba[4] = {};
    const SDL_Rect pixel{5, 3, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0) << SDL_GetError();
    EXPECT_NEAR(rgba[0], c.red, 2);
    EXPECT_NEAR(rgba[1], c.green, 2);
  }
}

// Made, such a copy would not fit any page; a see-through one taller than the shared pages
// (a panel's card) would hold a page of its own for one picture.
TEST_F(VariantFixture, APictureBlownUpPastAPageIsDrawnDirectly) {
  for (const auto& huge : {SdlVariantCache::keyFor(image, 3000, 1200, 0, false, false, Color::white(), false, true),
                           SdlVariantCache::keyFor(image, 940, 1300, 0, false, false)}) {
    for (int frame = 0; frame < 2; ++frame) {
      variants->beginFrame();
      EXPECT_EQ(variants->find(huge), nullptr);
    }
  }
  EXPECT_EQ(variants->size(), 0u);
  EXPECT_EQ(variants->pages().pages(), 0);
}

// A background stretched over a tall window is larger than the shared pages: it gets a page of
// its own size, which a later large copy takes over once it is unused, made again only to grow.
TEST_F(VariantFixture, ACopyLargerThanTheSharedPagesGetsAPageOfItsOwn) {
  const auto tall = [&](int height) {
    return SdlVariantCache::keyFor(image, 1080, height, 0, false, false, Color::white(), false, true);
  };
  const auto made = [&](const SdlVariantCache::Key& key) {
    variants->find(key);
    variants->beginFrame();
    return variants->find(key);
  };
  const SdlVariantCache::Copy* first = made(tall(1900));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(SdlCopyPages::own(first->place.page));
  const int page = first->place.page;
  constexpr size_t kPage = size_t(1088) * 1920 * 4;  // in steps of 64 pixels
  EXPECT_EQ(variants->pages().bytes(), kPage);
  ASSERT_NE(made(tall(1910)), nullptr) << "the second own page";
  variants->beginFrame();
  const SdlVariantCache::Copy* third = made(tall(1920));
  ASSERT_NE(third, nullptr) << "in place of the copy unused longest";
  EXPECT_FALSE(variants->has(tall(1900)));
  EXPECT_EQ(third->place.page, page);
  EXPECT_EQ(variants->pages().bytes(), 2 * kPage) << "no page made for it";
  variants->beginFrame();
  ASSERT_NE(made(tall(2000)), nullptr);
  EXPECT_EQ(variants->pages().pages(), 2);
  EXPECT_EQ(variants->pages().bytes(), kPage + size_t(1088) * 2048 * 4) << "grown to the larger copy";
}

// Copies as large as a page each fill every page that can hold them: a new one takes the place
// of the copy unused longest, never of one used this frame.
TEST_F(VariantFixture, AFullCacheLetsTheCopyUnusedLongestGoButNeverOneInUse) {
  std::vector<SdlVariantCache::Key> keys;
  for (int i = 0; i <= SdlCopyPages::kFullLargePages; ++i)
    keys.push_back(SdlVariantCache::keyFor(image, SdlCopyPages::kLargeWidth - i, SdlCopyPages::kLargeHeight - 8, 0, false, false));
  const SdlVariantCache::Key extra = keys.back();
  keys.pop_back();
  for (const auto& key : keys) variants->find(key);
  variants->beginFrame();
  for (const auto& key : keys) ASSERT_NE(variants->find(key), nullptr);
  EXPECT_EQ(variants->pages().pages(), SdlCopyPages::kFullLargePages);
  variants->find(extra);
  EXPECT_EQ(variants->find(extra), nullptr) << "every page shows a copy this frame";

  variants->beginFrame();
  for (size_t i = 1; i < keys.size(); ++i) variants->find(keys[i]);  // all but the first, used longest ago
  ASSERT_NE(variants->find(extra), nullptr);
  EXPECT_FALSE(variants->has(keys[0]));
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_TRUE(variants->has(keys[i]));
  EXPECT_EQ(variants->pages().pages(), SdlCopyPages::kFullLargePages) << "no page that could not hold them";
}

// Small copies unused for a while leave no single place a large one fits: their whole page is
// emptied for it, unless one of them is in use this frame.
TEST_F(VariantFixture, APageOfSmallCopiesIsEmptiedForALargeOneOnceNoneIsInUse) {
  std::vector<SdlVariantCache::Key> small;
  for (int i = 0; i < 12; ++i) small.push_back(SdlVariantCache::keyFor(image, 300 + i, 300, 0, false, false));
  const auto large = [&](int i) {
    return SdlVariantCache::keyFor(image, SdlCopyPages::kLargeWidth - i, SdlCopyPages::kLargeHeight - 8, 0, false, false);
  };
  for (const auto& key : small) variants->find(key);
  variants->beginFrame();
  for (const auto& key : small) ASSERT_NE(variants->find(key), nullptr);
  for (int i = 1; i < SdlCopyPages::kFullLargePages; ++i) {  // the other full pages hold large ones
    variants->find(large(i));
    variants->beginFrame();
    ASSERT_NE(variants->find(large(i)), nullptr);
  }
  variants->find(large(0));
  variants->beginFrame();
  for (int i = 1; i < SdlCopyPages::kFullLargePages; ++i) variants->find(large(i));
  variants->find(small[5]);
  EXPECT_EQ(variants->find(large(0)), nullptr) << "a small copy on the page is in use";
  variants->beginFrame();
  for (int i = 1; i < SdlCopyPages::kFullLargePages; ++i) variants->find(large(i));
  ASSERT_NE(variants->find(large(0)), nullptr);
  for (const auto& key : small) EXPECT_FALSE(variants->has(key));
  EXPECT_EQ(variants->size(), size_t(SdlCopyPages::kFullLargePages));
}

// The corners of the 10 x 6 picture sit 5.8 pixels out: a pixel there is about 9.8 degrees.
TEST_F(VariantFixture, KeysTellAnglesApartByLessThanAPixelAtTheCorners) {
  const auto key = [&](float degrees) { return SdlVariantCache::keyFor(image, 10, 6, degrees, false, false); };
  EXPECT_EQ(key(10), key(11));
  EXPECT_NE(key(10), key(16));
  EXPECT_NE(SdlVariantCache::keyFor(image, 1000, 600, 10, false, false),
            SdlVariantCache::keyFor(image, 1000, 600, 10.1f, false, false))
      << "a large picture needs finer steps";
  EXPECT_EQ(key(-90), key(270));
  EXPECT_EQ(key(0), key(360));
  EXPECT_EQ(key(-37), key(323)) << "a turn on is the same angle, whatever the step";
  EXPECT_NE(SdlVariantCache::keyFor(image, 10, 6, 0, true, false), key(0));
}

// Drawn in software onto a window, copies go straight into the window's pixels: the same
// picture as SDL's blitter puts down, in its place among what is drawn before and after it,
// inside the viewport and the clip, cut at the output's edge. SDL's blend works in 256ths where
// ours rounds a division by 255, so a see-through pixel may come out up to 3 apart.
TEST_F(VariantFixture, CopiesDrawnIntoTheWindowLookAsSdlDrawsThem) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  constexpr int kSize = 64, kLeft = 7, kTop = 5;
  SDL_Window* window = SDL_CreateWindow("copies", 0, 0, kSize + kLeft, kSize + kTop, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* onWindow = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(onWindow, nullptr) << SDL_GetError();
  {
    const SDL_Rect viewport{kLeft, kTop, kSize, kSize};
    SDL_RenderSetViewport(onWindow, &viewport);
    SdlTextureCache windowTextures(onWindow);
    SdlVariantCache windowVariants(windowTextures);
    RasterImage picture;  // clear, see-through and opaque pixels side by side
    picture.width = 13;
    picture.height = 9;
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 13; ++x)
        picture.rgba.insert(picture.rgba.end(), {std::uint8_t(x * 19), std::uint8_t(y * 28), 90,
                                                 std::uint8_t(x < 3 ? 0 : x < 8 ? 40 + x * 20 : 255)});
    RasterImage opaque = picture;
    for (size_t i = 3; i < opaque.rgba.size(); i += 4) opaque.rgba[i] = 255;
    struct Case {
      const char* what;
      const RasterImage* image;
      float degrees;
      bool opaque;
      int x, y;
      bool clipped;
    };
    const Case cases[] = {
        {"turned", &picture, 21, false, 14, 9, false},
        {"turned, clipped", &picture, 21, false, 14, 9, true},
        {"turned, past the left and bottom", &picture, -12, false, -9, 40, false},
        {"opaque, clipped", &opaque, 0, true, 20, 12, true},
    };
    const SDL_Rect under{10, 10, 30, 20}, over{24, 0, 5, kSize}, clip{18, 14, 40, 22};
    const auto paint = [&](SDL_Renderer* r, SdlVariantCache& cache, const Case& c) {
      const auto key = SdlVariantCache::keyFor(*c.image, 31, 22, c.degrees, false, false, Color::white(), false, c.opaque);
      cache.find(key);
      cache.beginFrame();
      const SdlVariantCache::Copy* copy = cache.find(key);
      ASSERT_NE(copy, nullptr);
      SDL_RenderSetClipRect(r, nullptr);
      SDL_SetRenderDrawColor(r, 30, 60, 120, 255);
      SDL_RenderClear(r);
      SDL_SetRenderDrawColor(r, 200, 180, 20, 255);
      SDL_RenderFillRect(r, &under);
      if (c.clipped) SDL_RenderSetClipRect(r, &clip);
      cache.draw(*copy, c.x, c.y, 1);
      SDL_SetRenderDrawColor(r, 10, 200, 60, 255);
      SDL_RenderFillRect(r, &over);
      SDL_RenderFlush(r);
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      paint(renderer, *variants, c);
      paint(onWindow, windowVariants, c);
      const SDL_Surface* got = SDL_GetWindowSurface(window);
      int differing = 0, picked = 0;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          Uint32 want, have;
          std::memcpy(&want, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
          std::memcpy(&have, static_cast<const std::uint8_t*>(got->pixels) + (y + kTop) * got->pitch + (x + kLeft) * 4, 4);
          Uint8 wr, wg, wb, hr, hg, hb;
          SDL_GetRGB(want, surface->format, &wr, &wg, &wb);
          SDL_GetRGB(have, got->format, &hr, &hg, &hb);
          differing += std::abs(wr - hr) > 3 || std::abs(wg - hg) > 3 || std::abs(wb - hb) > 3;
          picked += wb == 90;  // the picture's own blue, where it is opaque
        }
      EXPECT_EQ(differing, 0);
      EXPECT_GT(picked, 20);
    }
  }
  SDL_DestroyRenderer(onWindow);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace
