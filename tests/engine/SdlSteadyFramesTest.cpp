#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "bench/support/CountingAllocator.h"
#include "engine/backend/sdl/SdlSmallBlocks.h"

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

}  // namespace
