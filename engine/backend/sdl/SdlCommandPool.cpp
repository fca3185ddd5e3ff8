#include "engine/backend/sdl/SdlCommandPool.h"

namespace engine {

void SdlCommandPool::fill(SDL_Renderer* renderer, int count) {
  if (!renderer) return;
  SDL_Rect had{};
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  if (clipped) SDL_RenderGetClipRect(renderer, &had);
  // Two clips in turn: a clip equal to the last one queued is not queued again.
  for (int i = 0; i < count; ++i) {
    const SDL_Rect clip{0, 0, 1 + (i & 1), 1};
    SDL_RenderSetClipRect(renderer, &clip);
  }
  SDL_RenderSetClipRect(renderer, clipped ? &had : nullptr);
  SDL_RenderFlush(renderer);
}

}  // namespace engine
