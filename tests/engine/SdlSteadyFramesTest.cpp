#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlSmallBlocks.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Heap allocations of the SDL backend's steady frames, counted as the benchmarks count them
// (every malloc, SDL's own included).
using namespace engine;

namespace {

// A picture drawn into a layer and then into the window, with its fade switched on and off:
// SDL sets its blit up again at each change, which took a block from the heap every time.
TEST(SdlSteadyFrames, APictureDrawnToALayerThenTheWindowFadedAndNotAllocatesNothing) {
  engine::SdlSmallBlocks::install();
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(window);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
  if (!renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 8, 8);
  SDL_Texture* layer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
  ASSERT_TRUE(picture && layer);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  const SDL_Rect at{4, 4, 8, 8};
  const auto round = [&] {
    SDL_SetRenderTarget(renderer, layer);
    SDL_RenderCopy(renderer, picture, nullptr, &at);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureAlphaMod(picture, 128);
    SDL_RenderCopy(renderer, picture, nullptr, &at);
    SDL_RenderFlush(renderer);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderCopy(renderer, picture, nullptr, &at);
    SDL_RenderFlush(renderer);
  };
  round();
  const std::size_t held = engine::SdlSmallBlocks::inUse();
  const long before = bench::heapAllocations();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(bench::heapAllocations() - before, 0);
  EXPECT_EQ(engine::SdlSmallBlocks::inUse(), held) << "every note freed goes back to the pool";
  SDL_DestroyTexture(layer);
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(window);
}

// SDL's allocator as SDL uses it: a small block grown keeps its bytes, one cleared is clear
// even where a block was used before, and blocks SDL had before the pool are freed as ever.
TEST(SdlSteadyFrames, TheSmallBlockPoolBehavesAsSdlsAllocator) {
  SDL_malloc_func originalMalloc = nullptr;
  SDL_calloc_func originalCalloc = nullptr;
  SDL_realloc_func originalRealloc = nullptr;
  SDL_free_func originalFree = nullptr;
  SDL_GetOriginalMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
  void* fromBefore = originalMalloc(12);
  engine::SdlSmallBlocks::install();
  const std::size_t held = engine::SdlSmallBlocks::inUse();

  auto* small = static_cast<char*>(SDL_malloc(10));
  ASSERT_TRUE(small);
  std::memcpy(small, "notes:", 7);
  EXPECT_EQ(engine::SdlSmallBlocks::inUse(), held + 1);
  std::memset(small + 7, 0x5A, 3);
  auto* grown = static_cast<char*>(SDL_realloc(small, 4000));
  ASSERT_TRUE(grown);
  EXPECT_STREQ(grown, "notes:");
  EXPECT_EQ(engine::SdlSmallBlocks::inUse(), held);

  void* dirty = SDL_malloc(16);
  std::memset(dirty, 0xFF, 16);
  SDL_free(dirty);
  auto* cleared = static_cast<unsigned char*>(SDL_calloc(2, 8));
  ASSERT_TRUE(cleared);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cleared[i], 0) << "byte " << i;

  SDL_free(cleared);
  SDL_free(grown);
  SDL_free(fromBefore);
  EXPECT_EQ(engine::SdlSmallBlocks::inUse(), held);
}

void solid(const std::string& path, int width, int height, std::array<std::uint8_t, 3> colour) {
  Texture t;
  t.width = width;
  t.height = height;
  for (int i = 0; i < width * height; ++i) t.pixels.insert(t.pixels.end(), {colour[0], colour[1], colour[2], 255});
  Resources::registerTexture(path, std::move(t));
}

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int most = a.size() == b.size() ? 0 : 255;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

// A window wider than the game, so the game's picture sits between bars: a HUD of three
// controls over a pet that steps to and fro. Once the HUD has been still a while it comes from
// a layer composed on the window; changed, it is composed again, and those frames allocate
// nothing: the layer's pixels, its band of reading and SDL's notes are all kept.
TEST(SdlSteadyFrames, ALayerAboveComposedAgainAllocatesNothingAndShowsWhatItsMovesShow) {
  Screen::reset();
  Application::reset();
  RenderSettings::reset();
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  World w;
  w.setReportFocusAtStart(false);
  auto app = std::make_unique<SdlApp>(
      w, SdlAppOptions{.width = 800, .height = 960, .vsync = false, .audio = false, .softwareRenderer = true});
  if (!app->ok()) GTEST_SKIP() << "SDL video cannot start here";
  ASSERT_GT(app->viewport().x, 0) << "bars beside the game";
  solid("gen/wall", 540, 960, {0, 200, 0});
  solid("gen/pet", 80, 80, {0, 0, 255});
  Camera::createFlatMain(w, 9.6f);
  auto& canvas = w.createObject("Canvas").addComponent<Canvas>();
  const auto sprite = [&](const char* name, const char* picture, Vec2 size) -> Transform& {
    GameObject& o = w.createObject(name);
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(picture);
    r.setSize(size);
    return o.transform();
  };
  const auto image = [&](const char* name, Vec2 center, Vec2 size, Color color) -> Image& {
    GameObject& o = w.createObject(name, &canvas.gameObject().transform());
    auto& rect = o.addComponent<RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(center);
    auto& i = o.addComponent<Image>();
    i.setColor(color);
    return i;
  };
  sprite("wall", "gen/wall", {10.8f, 19.2f});
  Transform& pet = sprite("pet", "gen/pet", {1.6f, 1.6f});
  Image& mist = image("mist", {0, 0}, {300, 240}, {1, 1, 1, 0.5f});
  image("shade", {40, 20}, {200, 300}, {0, 0, 0, 0.3f});
  image("badge", {-60, -40}, {60, 60}, {1, 1, 0, 1});
  w.flushPending();
  Renderer& renderer = w.system<Renderer>();
  int frame = 0;
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      pet.setPosition({frame % 2 ? 0.4f : -0.4f, 0, 0});
      app->frame(1 / 60.f);
    }
  };
  step(130);
  ASSERT_EQ(renderer.movesLayeredAbove(), 3u) << "the three controls";
  mist.setColor({0.2f, 0.6f, 1, 0.4f});
  const long before = bench::heapAllocations();
  step(130);
  EXPECT_EQ(bench::heapAllocations() - before, 0);
  EXPECT_EQ(renderer.movesLayeredAbove(), 3u) << "composed again once still";
  EXPECT_FALSE(renderer.drewWholeFrame());

  int width = 0, height = 0;
  const std::vector<std::uint8_t> layered = app->readPixels(width, height, true);
  renderer.attach(renderer.target());  // no layers: the next frame draws every move as it is
  w.tick(1 / 60.f);
  EXPECT_LE(largestDifference(layered, app->readPixels(width, height, true)), 4);  // a blend's rounding, twice
  app.reset();
  Resources::reset();
  SvgRasterizer::shared().clear();
  Application::reset();
  Screen::reset();
}

}  // namespace
