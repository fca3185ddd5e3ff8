#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/SvgRasterizer.h"

using namespace engine;

namespace {

const std::filesystem::path kHalves = std::filesystem::path(PC_FIXTURES_DIR) / "render/art/halves.svg";

// A software renderer drawing into a plain surface, and a cache that keeps nothing it can make
// again once unused: every upload of the rasteriser's pictures is over its budget.
class TextureCacheFixture : public ::testing::Test {
protected:
  TextureCacheFixture()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~TextureCacheFixture() override {
    textures.reset();
    SvgRasterizer::shared().clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void SetUp() override {
    ASSERT_TRUE(renderer) << SDL_GetError();
    textures = std::make_unique<SdlTextureCache>(renderer, 0);
  }
  // The picture copied 1:1 at the top left, and the surface's pixel at (x, y) as RGB.
  std::array<int, 3> drawnAt(const SdlPicture& picture, int x, int y) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    SDL_RenderCopy(renderer, picture.texture, nullptr, &whole);
    SDL_RenderFlush(renderer);
    const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(p, surface->format, &r, &g, &b);
    return {r, g, b};
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<SdlTextureCache> textures;
};

// A room left behind: its pictures go once they have not been asked for a while, and come back
// whole when it is shown again. Pictures the rasteriser cannot make again stay.
TEST_F(TextureCacheFixture, UploadsNotAskedForAWhileGoAndComeBackWhole) {
  const auto left = SvgRasterizer::shared().rasterize(kHalves, "", 1);  // 40x20: red left, badge at 4..12
  const auto shown = SvgRasterizer::shared().rasterize(kHalves, "badge", 1);
  ASSERT_TRUE(left && shown);
  RasterImage own;
  own.width = own.height = 1;
  own.rgba = {0, 0, 255, 255};
  ASSERT_TRUE(textures->get(*left));
  ASSERT_TRUE(textures->get(own));
  ASSERT_TRUE(textures->get(*shown));
  EXPECT_TRUE(left->rgba.empty()) << "the upload holds its pixels";
  SvgRasterizer::shared().pixels(*left);  // as a turned copy of it would
  for (std::uint64_t frame = 0; frame <= SdlTextureCache::kUnusedFrames + 60; ++frame) {
    textures->beginFrame();
    textures->get(*shown);
  }
  EXPECT_EQ(textures->size(), 2u) << "the one shown and the one only its owner could make again";
  EXPECT_TRUE(left->rgba.empty()) << "its pixels went with it";
  const SdlPicture& again = textures->get(*left);
  ASSERT_TRUE(again);
  EXPECT_EQ(again.width, 40);
  EXPECT_EQ(drawnAt(again, 2, 16), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(drawnAt(again, 8, 7), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(drawnAt(textures->get(own), 0, 0), (std::array<int, 3>{0, 0, 255}));
}

// Under its budget the cache lets nothing go: a small house never makes a picture twice.
TEST_F(TextureCacheFixture, UnderItsBudgetUnusedUploadsStay) {
  textures = std::make_unique<SdlTextureCache>(renderer);
  const auto picture = SvgRasterizer::shared().rasterize(kHalves, "", 1);
  ASSERT_TRUE(picture);
  const SdlPicture first = textures->get(*picture);
  for (std::uint64_t frame = 0; frame <= SdlTextureCache::kUnusedFrames + 60; ++frame) textures->beginFrame();
  EXPECT_EQ(textures->get(*picture).serial, first.serial);
}

// A room left: a frame gone through only looking tells which uploads the next room shows;
// those stay as they were uploaded, the rest go with any pixels kept for them, and what the
// rasteriser cannot make again stays. Nothing is uploaded while looking.
TEST_F(TextureCacheFixture, ReleasingWhatALookedAtFrameDidNotAskForKeepsWhatItAsked) {
  textures = std::make_unique<SdlTextureCache>(renderer);  // under budget: time alone lets nothing go
  const auto left = SvgRasterizer::shared().rasterize(kHalves, "", 1);
  const auto shown = SvgRasterizer::shared().rasterize(kHalves, "badge", 1);
  const auto entered = SvgRasterizer::shared().rasterize(kHalves, "whisker", 1);
  ASSERT_TRUE(left && shown && entered);
  RasterImage own;
  own.width = own.height = 1;
  own.rgba = {0, 0, 255, 255};
  ASSERT_TRUE(textures->get(*left, false, true));  // its pixels kept, as for a turned picture
  ASSERT_TRUE(textures->get(own));
  const std::uint64_t shownSerial = textures->get(*shown).serial;
  textures->beginFrame();
  textures->lookOnly(true);
  EXPECT_FALSE(textures->get(*shown));
  EXPECT_FALSE(textures->get(*entered));
  textures->lookOnly(false);
  EXPECT_EQ(textures->size(), 3u) << "looking uploaded nothing";
  EXPECT_TRUE(textures->releaseUnasked());
  EXPECT_EQ(textures->size(), 2u) << "the one asked for and the one only its owner could make again";
  EXPECT_EQ(textures->get(*shown).serial, shownSerial) << "not made again";
  EXPECT_TRUE(left->rgba.empty()) << "its kept pixels went with it";
  EXPECT_FALSE(textures->releaseUnasked()) << "nothing more to let go";
  const SdlPicture& again = textures->get(*left);
  ASSERT_TRUE(again);
  EXPECT_EQ(drawnAt(again, 2, 16), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(drawnAt(textures->get(own), 0, 0), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
