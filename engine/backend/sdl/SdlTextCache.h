#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/backend/sdl/SdlPicture.h"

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

// The pictures of the texts on screen, one per owner (a label component), made again only
// when the owner's text or style changes; fonts opened once per size. Texts are set in white:
// their colour comes from the texture's colour modulation when drawn.
class SdlTextCache {
public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // An empty image for an empty text or when no font could be opened.
  const SdlPicture& get(const void* owner, std::string_view text, const TextStyle& style);
  void forget(const void* owner);
  void clear();

private:
  struct Entry {
    std::string text;
    TextStyle style;
    SdlPicture image;
    bool made = false;
  };
  TTF_Font* font(int pixelSize, bool bold);
  SdlPicture make(std::string_view text, const TextStyle& style);
  static void release(SdlPicture& image);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  std::unordered_map<const void*, Entry> entries_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::string scratch_;  // the text with a terminating NUL, as SDL_ttf wants it
};

}  // namespace engine
