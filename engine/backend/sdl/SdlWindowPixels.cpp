/*
 * Lends out the window surface's pixels while a software renderer draws straight to the window.
 * surface() checks afresh on each call whether that holds, open() cuts the box, flushes SDL and
 * locks the surface, and close() releases it. The pointer handed out leads into the surface
 * itself, so it may be used only between open() and close().
 */
#include "engine/backend/sdl/SdlWindowPixels.h"

#include "engine/backend/sdl/SdlByteOrder.h"

namespace engine {

SdlWindowPixels::SdlWindowPixels(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* SdlWindowPixels::surface() const {
  // With a render target set, drawing goes to a texture and not to the window.
  if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (!window || scaleX != 1 || scaleY != 1) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return nullptr;
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_BGR888 ? surface : nullptr;
}

bool SdlWindowPixels::open(SDL_Rect& box, PixelWindow& out) {
  SDL_Surface* window = surface();
  if (!window) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_Rect shown{0, 0, viewport.w, viewport.h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&shown, &clip, &shown)) return false;
  }
  // The cut box stays relative to the viewport, so the caller can tell what was lost: a box 50
  // wide at x = -10 comes back 40 wide at x = 0.
  if (!SDL_IntersectRect(&box, &shown, &box)) return false;
  const SDL_Rect onWindow{box.x + viewport.x, box.y + viewport.y, box.w, box.h};
  if (onWindow.x < 0 || onWindow.y < 0 || onWindow.x + box.w > window->w || onWindow.y + box.h > window->h)
    return false;  // a viewport reaching past the window: SDL clips that copy
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return false;
  locked_ = window;
  auto* pixels = static_cast<std::uint8_t*>(window->pixels) + size_t(onWindow.y) * size_t(window->pitch) +
                 size_t(onWindow.x) * 4;
  out = {pixels, window->pitch, box.x, box.y, box.w, box.h, byteOrderOf(window->format->format)};
  return true;
}

void SdlWindowPixels::close() {
  if (locked_ && SDL_MUSTLOCK(locked_)) SDL_UnlockSurface(locked_);
  locked_ = nullptr;
}

}  // namespace engine
