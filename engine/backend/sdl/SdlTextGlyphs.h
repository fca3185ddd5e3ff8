#pragma once
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The glyphs of one font as SDL_ttf sets them, kept as coverage, so that a line of text can be
// put together from them without SDL_ttf: each of its renderings allocates (a surface, a shaping
// buffer), and a score that changes while a game is played must not. A line set here has the
// same pixels as SDL_ttf's own for a line without kerning pairs, which is how SDL_ttf sets them.
class SdlTextGlyphs {
public:
  explicit SdlTextGlyphs(TTF_Font* font);  // the font stays its opener's

  // Readies the printable ASCII glyphs, the ones changing texts are made of, at once.
  void prepareCommon();
  // The pixel width of `text` set as one line, or -1 when it cannot be set here (a line break, an
  // invalid or combining character, or one the font does not have). May ready new glyphs.
  int lineWidth(std::string_view text);
  int height() const { return height_; }
  // Sets a line that lineWidth() measured into white pixels whose alpha is the coverage, `x`
  // pixels from the left of rows `stride` pixels long, over what is there.
  void setLine(std::string_view text, std::uint32_t* pixels, int stride, int x) const;

private:
  struct Glyph {
    bool ready = false;
    bool usable = false;
    int advance = 0;
    int origin = 0;  // how far left of the pen the glyph's picture starts
    int width = 0, top = 0, rows = 0;
    std::vector<std::uint8_t> coverage;  // rows x width, from row `top` of the line
  };
  const Glyph* glyph(char32_t code);
  const Glyph* readyGlyph(char32_t code) const;
  void make(Glyph& glyph, char32_t code) const;
  // The line's leftmost pixel relative to its first pen position (0 or less).
  int lineLeft(std::string_view text) const;

  TTF_Font* font_;
  int height_;
  std::array<Glyph, 128> ascii_{};
  std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace engine
