#include "engine/backend/sdl/SdlTextCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Large enough for any title, small enough that a bad size cannot ask for a huge surface.
constexpr int kLargestPixelSize = 512;

int wrappedAlign(float align) {
  if (align < 0.25f) return TTF_WRAPPED_ALIGN_LEFT;
  return align > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::error(std::string("SdlTextCache: SDL_ttf does not start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlTextCache::font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* file = bold ? kBoldFont : kRegularFont;
  TTF_Font* opened = ttfReady_ ? TTF_OpenFont(file, pixelSize) : nullptr;
  if (!opened && ttfReady_) Log::error(std::string("SdlTextCache: cannot open ") + file + ": " + TTF_GetError());
  fonts_.emplace(key, opened);
  return opened;
}

const SdlPicture& SdlTextCache::get(const void* owner, std::string_view text, const TextStyle& style) {
  Entry& entry = entries_[owner];
  if (entry.made && entry.text == text && entry.style == style) return entry.image;
  release(entry.image);
  entry.text.assign(text);
  entry.style = style;
  entry.image = make(text, style);
  entry.made = true;
  return entry.image;
}

SdlPicture SdlTextCache::make(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  TTF_Font* f = font(std::clamp(style.pixelSize, 1, kLargestPixelSize), style.bold);
  if (!f) return {};
  TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
  scratch_.assign(text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(f, scratch_.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(0, style.wrapWidth)));
  if (!surface) return {};  // nothing visible to set (only line breaks, say)
  SdlPicture image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, false};
  image.serial = nextSdlPictureSerial();
  SDL_FreeSurface(surface);
  if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return image;
}

void SdlTextCache::release(SdlPicture& image) {
  if (image.texture) SDL_DestroyTexture(image.texture);
  image = {};
}

void SdlTextCache::forget(const void* owner) {
  auto it = entries_.find(owner);
  if (it == entries_.end()) return;
  release(it->second.image);
  entries_.erase(it);
}

void SdlTextCache::clear() {
  for (auto& [owner, entry] : entries_) release(entry.image);
  entries_.clear();
}

}  // namespace engine
