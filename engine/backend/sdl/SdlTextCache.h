#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlPicture.h"
#include "engine/backend/sdl/SdlTextGlyphs.h"

namespace engine {

// How a text is set: DejaVu Sans at a pixel size, lines broken at '\n' and, with a wrap
// width, wherever a line would grow wider; `align` places the lines (0 left .. 1 right).
struct TextStyle {
  int pixelSize = 14;
  bool bold = false;
  int wrapWidth = 0;
  float align = 0;
  bool operator==(const TextStyle&) const = default;
};

// A text's picture and the part of it the text covers: a text that changes is set again into
// one kept texture, wider than the text, so the part is what to draw.
struct SdlText {
  SdlPicture picture;
  SDL_Rect part{};
  explicit operator bool() const { return bool(picture); }
};

// The pictures of the texts on screen, one per owner (a label component; owners with the same
// text and style share it), made again only when the owner's text or style changes; fonts
// opened once per size. Texts are set in white:
// their colour comes from the texture's colour modulation when drawn. A text changed in the same
// style (a score, a counter) is from then on set from the font's kept glyphs into a texture the
// owner keeps, which allocates nothing once the glyphs are ready; a new style, and texts SDL_ttf
// must lay out itself (several lines, shaped scripts), are made by SDL_ttf.
class SdlTextCache {
public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // An empty image for an empty text or when no font could be opened.
  const SdlText& get(const void* owner, std::string_view text, const TextStyle& style);
  void forget(const void* owner);
  void clear();

private:
  struct KeptTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  struct Entry {
    std::string text;
    TextStyle style;
    SdlText image;
    bool made = false;
    KeptTexture kept;
  };
  struct Font {
    TTF_Font* ttf = nullptr;
    std::unique_ptr<SdlTextGlyphs> glyphs;  // once a text in it changes
  };
  Font* font(int pixelSize, bool bold);
  SdlText make(std::string_view text, const TextStyle& style);
  SdlText madeAlready(const Entry& wanted);
  bool setIntoKept(Entry& entry);
  bool keep(KeptTexture& kept, int width, int height);
  void dropImage(Entry& entry);
  void release(Entry& entry);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  std::unordered_map<const void*, Entry> entries_;
  std::unordered_map<SDL_Texture*, int> users_;  // labels sharing each texture SDL_ttf made
  std::map<std::pair<int, bool>, Font> fonts_;
  std::string scratch_;  // the text with a terminating NUL, as SDL_ttf wants it
  std::vector<std::uint32_t> pixels_;  // a kept text's pixels before they go to its texture
};

}  // namespace engine
