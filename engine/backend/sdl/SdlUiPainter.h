#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/render/Picture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SlidingControl.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Canvas;
class Component;
class Image;
class InputField;
class Scrollbar;
class SdlTextCache;
class SdlTextureCache;
class Slider;
class Text;
class Toggle;
class Transform;

// Draws a canvas: every active element, parents before children, siblings in order. Images
// show their sprite (or their colour) tinted by a control on the same object, which may also
// swap the sprite; texts are set in DejaVu Sans at font size x the canvas scale.
//
// Controls draw from parts found by name among their descendants, as UI toolkits build them:
//   Slider     "Fill" shows up to the value, "Handle" is centred on the value;
//   Scrollbar  "Handle" spans `size` of the bar at the value;
//   Toggle     "Checkmark" shows while on;
//   InputField "Text" shows the field's text in that element's style (its own string is not
//              drawn), with a blinking caret while focused; "Placeholder" shows while empty.
// A control without those parts gets a plain look of its own so it is never invisible.
class SdlUiPainter {
public:
  SdlUiPainter(SdlPainter& painter, SdlTextureCache& textures, SdlTextCache& texts)
      : painter_(painter), textures_(textures), texts_(texts) {}

  void begin(int screenHeight, float rasterScale, double realtime, const InputField* focused);
  void drawCanvas(const Canvas& canvas);
  void forget(const Component& component);

private:
  // The controls above the element being drawn.
  struct Controls {
    const Slider* slider = nullptr;
    const Scrollbar* scrollbar = nullptr;
    const Toggle* toggle = nullptr;
    const InputField* field = nullptr;
  };
  struct NamedPicture {
    std::string name;
    Picture picture;
  };

  void drawNode(const Transform& node, Controls controls);
  void drawDefaultLook(const Transform& node, const Controls& own);
  void drawPlainSlider(const Slider& slider, const SDL_FRect& box);
  void drawImage(const Image& image, const Controls& controls);
  void drawText(const Text& text, const Controls& controls);
  void drawFieldText(const InputField& field, const Text* style, const SDL_FRect& box);
  // Sets the string in the box; answers where its block ends on the right (for a caret).
  float drawString(const void* owner, std::string_view string, float fontSize, bool bold, TextAnchor anchor,
                   Color color, const SDL_FRect& box);
  // The part of the box the element shows, or false when it shows nothing now.
  bool shownPart(const Image& image, const Controls& controls, SDL_FRect& box, QuadPart& part) const;
  void drawPart(const Image& image, const SDL_FRect& box, QuadPart part, Color color);
  void drawRadial(const SdlPicture& picture, const SDL_FRect& box, float amount, Color color);
  const Picture& pictureOf(const Image& image, const std::string& name);
  SDL_FRect screenBox(const Transform& element) const;

  SdlPainter& painter_;
  SdlTextureCache& textures_;
  SdlTextCache& texts_;
  int screenHeight_ = 0;
  float rasterScale_ = 1;
  float canvasScale_ = 1;
  double realtime_ = 0;
  const InputField* focused_ = nullptr;
  std::unordered_map<const Image*, NamedPicture> pictures_;
  std::vector<SDL_Vertex> fan_;
  std::vector<int> fanIndices_;
};

}  // namespace engine
