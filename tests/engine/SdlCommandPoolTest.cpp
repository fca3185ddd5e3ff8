/*
 * Draws through a software renderer into a small surface and reads the surface's memory back, once
 * unclipped and once clipped. Red is there before the pool is filled and blue is drawn after it,
 * so a pixel's colour tells what reached it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/backend/sdl/SdlCommandPool.h"

namespace {

std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
  // The pitch is in bytes, four to a pixel: at 15, 15 with a pitch of 256 the index is 15 * 256 /
  // 4 + 15 = 975.
  return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

// Filling the pool draws nothing, and drawing after it is clipped as before it: a clip left at
// the pool's own tiny rectangles would make the next frame vanish.
TEST(SdlCommandPool, FillingDrawsNothingAndLeavesTheClipAsItWas) {
  const std::optional<SDL_Rect> clips[] = {std::nullopt, SDL_Rect{10, 10, 20, 20}};
  for (const auto& clip : clips) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    const std::uint32_t red = SDL_MapRGBA(target->format, 255, 0, 0, 255);
    const std::uint32_t blue = SDL_MapRGBA(target->format, 0, 0, 255, 255);
    SDL_FillRect(target, nullptr, red);
    if (clip) SDL_RenderSetClipRect(renderer, &*clip);

    engine::SdlCommandPool::fill(renderer, 100);
    // SDL may queue draws; the flush runs them before the surface is read directly.
    SDL_RenderFlush(renderer);
    EXPECT_EQ(pixelAt(target, 0, 0), red);
    EXPECT_EQ(bool(SDL_RenderIsClipEnabled(renderer)), clip.has_value());

    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(pixelAt(target, 15, 15), blue);
    // The clip covers 10..29 both ways, so 50, 50 lies outside it.
    EXPECT_EQ(pixelAt(target, 50, 50), clip ? red : blue) << (clip ? "clipped" : "unclipped");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
}

}  // namespace
