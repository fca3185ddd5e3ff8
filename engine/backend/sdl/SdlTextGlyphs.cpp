#include "engine/backend/sdl/SdlTextGlyphs.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// Combining marks and the scripts after them are shaped by SDL_ttf (marks stacked, letters
// joined); glyph by glyph would set them wrong, so such texts stay SDL_ttf's.
constexpr char32_t kFirstShapedCode = 0x0300;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
}  // namespace

SdlTextGlyphs::SdlTextGlyphs(TTF_Font* font) : font_(font), height_(TTF_FontHeight(font)) {}

void SdlTextGlyphs::prepareCommon() {
  for (char32_t code = ' '; code < 0x7F; ++code) glyph(code);
}

void SdlTextGlyphs::make(Glyph& glyph, char32_t code) const {
  glyph.ready = true;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (!TTF_GlyphIsProvided32(font_, code) || TTF_GlyphMetrics32(font_, code, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
    return;
  glyph.usable = true;
  // SDL_ttf sets a glyph as a line of its own: as wide as its advance, wider by what sticks out
  // left of the pen; that much left of the pen is where the picture starts in a longer line.
  glyph.origin = std::max(0, -minX);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, code, SDL_Color{255, 255, 255, 255});
  if (!surface) return;  // nothing to draw (a space)
  const int rows = std::min(surface->h, height_);
  int top = rows, bottom = 0;
  auto alpha = [surface](int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    return std::uint8_t(row[x] >> 24);
  };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (alpha(x, y)) {
        top = std::min(top, y);
        bottom = y + 1;
      }
  glyph.width = surface->w;
  glyph.top = top < bottom ? top : 0;
  glyph.rows = std::max(0, bottom - top);
  glyph.coverage.resize(size_t(glyph.rows) * size_t(glyph.width));
  for (int y = 0; y < glyph.rows; ++y)
    for (int x = 0; x < glyph.width; ++x) glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = alpha(x, glyph.top + y);
  SDL_FreeSurface(surface);
}

const SdlTextGlyphs::Glyph* SdlTextGlyphs::glyph(char32_t code) {
  if (code >= kFirstShapedCode) return nullptr;
  Glyph& entry = code < ascii_.size() ? ascii_[code] : others_[code];
  if (!entry.ready) make(entry, code);
  return entry.usable ? &entry : nullptr;
}

const SdlTextGlyphs::Glyph* SdlTextGlyphs::readyGlyph(char32_t code) const {
  if (code < ascii_.size()) return &ascii_[code];
  return &others_.at(code);
}

int SdlTextGlyphs::lineWidth(std::string_view text) {
  int pen = 0, left = 0, right = 0;
  while (!text.empty()) {
    const auto code = utf8::take(text);
    if (!code || *code < ' ' || *code == 0x7F) return -1;
    const Glyph* g = glyph(*code);
    if (!g) return -1;
    left = std::min(left, pen - g->origin);
    right = std::max(right, pen - g->origin + g->width);
    pen += g->advance;
  }
  return std::max(right, pen) - left;
}

int SdlTextGlyphs::lineLeft(std::string_view text) const {
  int pen = 0, left = 0;
  while (const auto code = utf8::take(text)) {
    const Glyph* g = readyGlyph(*code);
    left = std::min(left, pen - g->origin);
    pen += g->advance;
  }
  return left;
}

void SdlTextGlyphs::setLine(std::string_view text, std::uint32_t* pixels, int stride, int x) const {
  int pen = x - lineLeft(text);
  while (const auto code = utf8::take(text)) {
    const Glyph* g = readyGlyph(*code);
    const int start = pen - g->origin;
    for (int y = 0; y < g->rows; ++y) {
      std::uint32_t* row = pixels + size_t(g->top + y) * size_t(stride) + start;
      const std::uint8_t* cover = g->coverage.data() + size_t(y) * size_t(g->width);
      // Where neighbours overlap, the stronger coverage shows, as in SDL_ttf's own lines.
      for (int i = 0; i < g->width; ++i) row[i] = std::max(row[i], (std::uint32_t(cover[i]) << 24) | kWhite);
    }
    pen += g->advance;
  }
}

}  // namespace engine
