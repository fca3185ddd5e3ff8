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
  for (auto& [key, font] : fonts_) {
    font.glyphs.reset();
    if (font.ttf) TTF_CloseFont(font.ttf);
  }
  if (ttfReady_) TTF_Quit();
}

SdlTextCache::Font* SdlTextCache::font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return &it->second;
  const char* file = bold ? kBoldFont : kRegularFont;
  TTF_Font* opened = ttfReady_ ? TTF_OpenFont(file, pixelSize) : nullptr;
  if (!opened && ttfReady_) Log::error(std::string("SdlTextCache: cannot open ") + file + ": " + TTF_GetError());
  return &fonts_.emplace(key, Font{opened, nullptr}).first->second;
}

const SdlText& SdlTextCache::get(const void* owner, std::string_view text, const TextStyle& style) {
  Entry& entry = entries_[owner];
  if (entry.made && entry.text == text && entry.style == style) return entry.image;
  // Only a new text in the same style is set from glyphs: a style that changes (a size that
  // grows with a zoom, every label at a window's new size) would ready a glyph set per size.
  const bool changing = entry.made && entry.style == style;
  entry.text.assign(text);
  entry.style = style;
  entry.made = true;
  if (changing && setIntoKept(entry)) return entry.image;
  dropImage(entry);
  entry.image = madeAlready(entry);
  if (!entry.image) {
    entry.image = make(text, style);
    if (entry.image) users_[entry.image.picture.texture] = 1;
  }
  return entry.image;
}

// Labels with the same text and style (a title's outline drawn as copies around it) share one
// picture: each draw brings its own colour.
SdlText SdlTextCache::madeAlready(const Entry& wanted) {
  for (const auto& [owner, entry] : entries_) {
    if (&entry == &wanted || !entry.image || entry.image.picture.texture == entry.kept.texture) continue;
    if (entry.text != wanted.text || !(entry.style == wanted.style)) continue;
    ++users_[entry.image.picture.texture];
    return entry.image;
  }
  return {};
}

SdlText SdlTextCache::make(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  const Font* f = font(std::clamp(style.pixelSize, 1, kLargestPixelSize), style.bold);
  if (!f->ttf) return {};
  TTF_SetFontWrappedAlign(f->ttf, wrappedAlign(style.align));
  scratch_.assign(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f->ttf, scratch_.c_str(), SDL_Color{255, 255, 255, 255},
                                                        Uint32(std::max(0, style.wrapWidth)));
  if (!surface) return {};  // nothing visible to set (only line breaks, say)
  SdlText made{{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, false}, {0, 0, surface->w, surface->h}};
  made.picture.serial = nextSdlPictureSerial();
  SDL_FreeSurface(surface);
  if (made.picture.texture) SDL_SetTextureBlendMode(made.picture.texture, SDL_BLENDMODE_BLEND);
  return made;
}

// Sets the entry's text from glyphs into its kept texture, as SDL_ttf would set it: false when
// SDL_ttf must (more than one line, a shaped script, no font).
bool SdlTextCache::setIntoKept(Entry& entry) {
  const TextStyle& style = entry.style;
  if (entry.text.empty()) {
    dropImage(entry);
    entry.image = {};
    return true;
  }
  Font* f = font(std::clamp(style.pixelSize, 1, kLargestPixelSize), style.bold);
  if (!f->ttf) return false;
  if (!f->glyphs) {
    f->glyphs = std::make_unique<SdlTextGlyphs>(f->ttf);
    f->glyphs->prepareCommon();
  }
  const int line = f->glyphs->lineWidth(entry.text);
  if (line < 0 || (style.wrapWidth > 0 && line > style.wrapWidth)) return false;
  // Within a wrap width, SDL_ttf centres or right-aligns a line on a picture that wide.
  const int align = wrappedAlign(style.align);
  const bool placed = style.wrapWidth > 0 && align != TTF_WRAPPED_ALIGN_LEFT;
  const int width = placed ? style.wrapWidth : line, height = f->glyphs->height();
  const int x = !placed ? 0 : align == TTF_WRAPPED_ALIGN_CENTER ? (width - line) / 2 : width - line;
  if (!keep(entry.kept, width, height)) return false;
  pixels_.assign(size_t(width) * size_t(height), 0x00FFFFFF);
  f->glyphs->setLine(entry.text, pixels_.data(), width, x);
  const SDL_Rect part{0, 0, width, height};
  if (SDL_UpdateTexture(entry.kept.texture, &part, pixels_.data(), width * int(sizeof(std::uint32_t))) != 0) return false;
  dropImage(entry);
  entry.image = {{entry.kept.texture, entry.kept.width, entry.kept.height, false}, part};
  // A new serial tells the frame's drawing that these pixels changed.
  entry.image.picture.serial = nextSdlPictureSerial();
  return true;
}

// A kept texture at least this large; made with room for a few more characters, so a growing
// score does not need a new one at each digit.
bool SdlTextCache::keep(KeptTexture& kept, int width, int height) {
  if (kept.texture && kept.width >= width && kept.height >= height) return true;
  if (kept.texture) SDL_DestroyTexture(kept.texture);
  kept = {};
  const int roomy = std::max(width, 0) + 4 * height;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, roomy, height);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  kept = {texture, roomy, height};
  pixels_.reserve(size_t(roomy) * size_t(height));
  return true;
}

void SdlTextCache::dropImage(Entry& entry) {
  SDL_Texture* texture = entry.image.picture.texture;
  entry.image = {};
  if (!texture || texture == entry.kept.texture) return;
  auto users = users_.find(texture);
  if (users != users_.end() && --users->second > 0) return;
  if (users != users_.end()) users_.erase(users);
  SDL_DestroyTexture(texture);
}

void SdlTextCache::release(Entry& entry) {
  dropImage(entry);
  if (entry.kept.texture) SDL_DestroyTexture(entry.kept.texture);
  entry.kept = {};
}

void SdlTextCache::forget(const void* owner) {
  auto it = entries_.find(owner);
  if (it == entries_.end()) return;
  release(it->second);
  entries_.erase(it);
}

void SdlTextCache::clear() {
  for (auto& [owner, entry] : entries_) release(entry);
  entries_.clear();
  users_.clear();
}

}  // namespace engine
