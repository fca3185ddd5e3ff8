#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/core/System.h"
#include "engine/resources/Color.h"

namespace engine {

class SdlKeptTurn;
class SdlLayerAbove;
class SdlPainter;
class SdlTextCache;
class SdlTextureCache;
class SdlTurner;
class SdlUiPainter;
class SdlVariantCache;
class SdlWorldPainter;
class World;

// The render phase of the desktop build: clears the output, draws the world's renderers through
// Camera::main() in the RenderScene's order, then every active canvas by sort order (see
// SdlUiPainter for how controls are drawn). Pictures are rasterised on first use at the
// screen's scale and uploaded once, and pictures drawn stretched or turned the same way frame
// after frame get copies made that way (SdlVariantCache); all of it is dropped when the active
// scene or the scale changes. A new view within the scene (RenderScene::newView: another room)
// lets go of the uploads the new view does not show and of every copy before its own are
// made. Presenting the frame is the caller's business.
//
// A frame is first written down as a list of drawing moves and compared with the last one,
// so that nothing has to say what is still: a frame that would put down the same pixels is not
// drawn (drewLastFrame() is false and the caller shows nothing new), and the moves the last
// few frames share from the first on (a room's walls and furniture under the breathing pet) are
// drawn once into an opaque layer in the window's pixel format, which each frame copies
// before drawing the rest. Any change among those moves (a room, a piece of furniture, the
// light, the size) rebuilds the layer. Likewise the moves the last two seconds of frames end
// with (a title over turning rays, a HUD over the pet) are composed into a see-through layer
// above the changing ones (SdlLayerAbove), blended once in each changed area where that touches
// fewer pixels than drawing them; a change among them drops it, and it is composed again once
// they have been still for two seconds (a HUD figure that changes every second stays out).
class Renderer : public System {
public:
  explicit Renderer(World& world);
  ~Renderer() override;

  // Where to draw; nullptr stops drawing. Uploaded pictures belong to the SDL renderer, so
  // they are dropped on every change.
  void attach(SDL_Renderer* renderer);
  SDL_Renderer* target() const { return sdl_; }
  void setClearColor(Color color) { clearColor_ = color; }

  // Image pixels per picture pixel for art drawn for a 1080-wide reference screen: the shorter
  // side of the output over 1080, in steps of 1/32 so that small resizes keep the cache.
  static float rasterScaleFor(int width, int height);
  float rasterScale() const { return rasterScale_; }
  size_t uploadedPictures() const;
  // Pictures held ready stretched, turned, mirrored or tinted as they were drawn.
  size_t readyCopies() const;

  // Whether the last render phase drew a frame to show.
  bool drewLastFrame() const { return drew_; }
  // Paused, the render phase draws nothing (a minimised or hidden window).
  void setPaused(bool paused);
  // The next frame is drawn even if it is the same as the last (the output was lost, or is read back).
  void redrawNextFrame() { redraw_ = true; }
  // Whether the last frame drawn was drawn whole; if not, only changedAreas() were drawn
  // again (in the game's pixels, from the top left) and the rest of the output kept.
  bool drewWholeFrame() const { return whole_; }
  const std::vector<SDL_Rect>& changedAreas() const { return areas_; }
  // How many of the last frame's moves came from the layer below the changing ones, and from
  // the layer above them.
  size_t layeredMoves() const { return layerLength_; }
  size_t movesLayeredAbove() const { return aboveUsed_; }

  void render() override;
  void componentDestroyed(Component& component) override;

private:
  void refreshCaches();
  void letGoOfTheLastView();
  void drawWorld();
  void drawUi();
  void show();
  size_t layerAbove(size_t from, size_t stillAbove);
  void widenOverStretchedMoves(size_t from, size_t to);
  void redrawArea(const SDL_Rect& area, size_t from, size_t above);
  bool makeLayer(size_t length);
  void dropLayer();
  void freeLayer();

  World& world_;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlTextureCache> textures_;
  std::unique_ptr<SdlVariantCache> variants_;
  std::unique_ptr<SdlTextCache> texts_;
  std::unique_ptr<SdlTurner> turner_;
  std::unique_ptr<SdlKeptTurn> keptTurns_;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<SdlWorldPainter> worldPainter_;
  std::unique_ptr<SdlUiPainter> uiPainter_;
  std::unique_ptr<SdlLayerAbove> above_;
  int scene_ = -1;
  float rasterScale_ = 0;
  std::uint64_t rasterGeneration_ = 0;
  Color clearColor_ = Color::black();
  SdlDrawList frame_, last_, looked_;
  std::uint64_t views_ = 0;
  // The first differing move of each of the last frames, for the moves that stayed still.
  std::array<size_t, 8> differences_{};
  size_t nextDifference_ = 0;
  // How many moves each of the last frames ended with as the one before it did.
  std::array<size_t, 120> stillEnds_{};
  size_t nextStillEnd_ = 0;
  int framesSinceAboveMade_ = 0;
  size_t aboveUsed_ = 0;
  SDL_Texture* layer_ = nullptr;
  size_t layerLength_ = 0;
  int layerWidth_ = 0, layerHeight_ = 0;
  std::vector<SDL_Rect> areas_, widened_;
  bool drew_ = false, paused_ = false, redraw_ = true, whole_ = true;
  bool keepsFrames_ = false;  // the output keeps its pixels from one frame to the next
  int framesSinceGiveBack_ = 0;
};

}  // namespace engine
