#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/render/RasterImage.h"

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
  const SdlPicture* ask(float degrees, int width = 10) {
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
  const SdlPicture* made = ask(30);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->width, 12);  // 10 cos 30 + 6 sin 30 = 11.66
  EXPECT_FALSE(made->opaque) << "the turn leaves clear corners";
  for (int frame = 0; frame < 300; ++frame) {
    variants->beginFrame();
    EXPECT_EQ(ask(30.001f), made);
  }
  EXPECT_EQ(variants->size(), 1u);
  EXPECT_EQ(textures->size(), 1u);
}

TEST_F(VariantFixture, AnAngleThatChangesEveryFrameMakesNoCopies) {
  // Steps of this small picture are about 5 degrees; 10 a frame lands on a new one each time.
  for (int frame = 0; frame < 30; ++frame) {
    variants->beginFrame();
    EXPECT_EQ(ask(float(frame) * 10), nullptr);
  }
  EXPECT_EQ(variants->size(), 0u);
}

// A picture kept in the window's layer is not asked for, yet it is shown: its copy stays while
// the cache is small. Past half the budget the unused copies go, and their uploads with them.
TEST_F(VariantFixture, UnusedCopiesStayWhileTheCacheIsSmallAndGoOncePastHalfItsBudget) {
  ask(90);
  variants->beginFrame();
  ASSERT_NE(ask(90), nullptr);
  for (std::uint64_t frame = 0; frame <= SdlVariantCache::kUnusedFrames + 30; ++frame) variants->beginFrame();
  EXPECT_EQ(variants->size(), 1u) << "a small cache keeps the unused copy";

  const auto large = SdlVariantCache::keyFor(image, 2600, 2600, 0, false, false);  // 27 MB, past half
  variants->find(large);
  variants->beginFrame();
  ASSERT_NE(variants->find(large), nullptr);
  for (std::uint64_t frame = 0; frame <= SdlVariantCache::kUnusedFrames + 30; ++frame) {
    variants->beginFrame();
    variants->find(large);
  }
  EXPECT_EQ(variants->size(), 1u) << "only the copy in use is left";
  EXPECT_EQ(textures->size(), 1u);
  variants->clear();
  EXPECT_EQ(textures->size(), 0u);
}

// The pet's idle loops through the same poses: the first round draws them directly, the second
// makes their copies, and later rounds only use them.
TEST_F(VariantFixture, ALoopingAnimationGetsCopiesOnItsSecondRoundAndMakesNoneAfter) {
  constexpr int kPoses = 12;
  const auto round = [&](std::vector<const SdlPicture*>& got) {
    got.clear();
    for (int pose = 0; pose < kPoses; ++pose) {
      variants->beginFrame();
      got.push_back(ask(float(pose) * 10));
    }
  };
  std::vector<const SdlPicture*> first, second, third;
  round(first);
  EXPECT_EQ(std::count(first.begin(), first.end(), nullptr), kPoses) << "each pose once: drawn directly";
  round(second);
  EXPECT_EQ(std::count(second.begin(), second.end(), nullptr), 0);
  round(third);
  EXPECT_EQ(third, second) << "the copies of the second round, none new";
  EXPECT_EQ(variants->size(), size_t(kPoses));
}

// Made, such a copy would push every other one out of the cache before going itself.
TEST_F(VariantFixture, APictureBlownUpPastTheBudgetIsDrawnDirectly) {
  ask(30);
  variants->beginFrame();
  const SdlPicture* kept = ask(30);
  ASSERT_NE(kept, nullptr);
  const auto huge = SdlVariantCache::keyFor(image, 8000, 4800, 0, false, false);  // 150 MB as a copy
  for (int frame = 0; frame < 2; ++frame) {
    variants->beginFrame();
    EXPECT_EQ(variants->find(huge), nullptr);
  }
  EXPECT_EQ(ask(30), kept);
  EXPECT_EQ(variants->size(), 1u);
}

// A busy animation with more poses than the budget holds would otherwise make and drop copies
// every frame: a copy that does not fit waits until the ones in use fall out of use.
TEST_F(VariantFixture, AFullCacheMakesNoCopyInPlaceOfOnesInUse) {
  const auto first = SdlVariantCache::keyFor(image, 2600, 2600, 0, false, false);  // 27 MB each
  const auto second = SdlVariantCache::keyFor(image, 2600, 2600, 90, false, false);
  variants->find(first);
  variants->beginFrame();
  const SdlPicture* kept = variants->find(first);
  ASSERT_NE(kept, nullptr);
  for (int frame = 0; frame < 60; ++frame) {
    variants->beginFrame();
    EXPECT_EQ(variants->find(first), kept);
    EXPECT_EQ(variants->find(second), nullptr) << "frame " << frame;
  }
  for (std::uint64_t frame = 0; frame <= SdlVariantCache::kUnusedFrames + 30; ++frame) {
    variants->beginFrame();
    variants->find(second);
  }
  EXPECT_NE(variants->find(second), nullptr) << "the first copy went out of use and made room";
  EXPECT_EQ(variants->size(), 1u);
}

// Tinted copies blend several times slower on the software renderer, so the tint goes into the
// copy's pixels and the copy is drawn plain.
TEST_F(VariantFixture, ATintedCopyCarriesTheTintInItsPixels) {
  const Color orange{1, 0.5f, 0, 0.5f};
  const auto key = SdlVariantCache::keyFor(image, 10, 6, 0, false, false, orange);
  EXPECT_NE(key, SdlVariantCache::keyFor(image, 10, 6, 0, false, false));
  variants->find(key);
  variants->beginFrame();
  const SdlPicture* made = variants->find(key);
  ASSERT_NE(made, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at{0, 0, made->width, made->height};
  SDL_RenderCopy(renderer, made->texture, nullptr, &at);
  Uint8 rgba[4] = {};
  const SDL_Rect pixel{5, 3, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0) << SDL_GetError();
  EXPECT_NEAR(rgba[0], 128, 2) << "white at half its alpha over black";
  EXPECT_NEAR(rgba[1], 64, 2);
  EXPECT_EQ(rgba[2], 0);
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

}  // namespace
