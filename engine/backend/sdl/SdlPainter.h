#pragma once
#include <SDL.h>

#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/backend/sdl/SdlKeptTurn.h"
#include "engine/backend/sdl/SdlPicture.h"
#include "engine/backend/sdl/SdlTurner.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/render/ScreenQuad.h"
#include "engine/resources/Color.h"

namespace engine {

// Channel by channel, as a tint works.
constexpr Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The few drawing moves every renderer needs, on an SDL renderer. Unturned, unflipped
// pictures take SDL's plain copy, which is much the fastest on the software renderer.
class SdlPainter {
public:
  SdlPainter(SDL_Renderer* renderer, SdlVariantCache& variants, SdlTurner& turner, SdlKeptTurn& keptTurns)
      : renderer_(renderer), variants_(variants), turner_(turner), keptTurns_(keptTurns) {}

  // The picture's `source` pixels (all when null) onto `part` of the quad, mirrored across the
  // quad as asked, tinted by `tint`. An upright copy within a pixel of the source's own size
  // is made at exactly that size: the software renderer then copies instead of stretching.
  // A whole picture stretched, turned, mirrored or tinted comes from the variant cache when it
  // can, with the tint already in its pixels.
  void draw(const SdlPicture& picture, const SDL_Rect* source, const ScreenQuad& quad, QuadPart part, bool flipX,
            bool flipY, Color tint) const;
  // The whole output in one opaque colour.
  void clear(Color color) const;
  // A plain colour over a rectangle.
  void fill(const SDL_FRect& rect, Color color) const;
  // False for a quad wholly outside the output.
  bool visible(const ScreenQuad& quad) const;
  void setOutputSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  SDL_Renderer* renderer() const { return renderer_; }
  // While a list is given, the moves above go into it instead of onto the output.
  void record(SdlDrawList* list) { list_ = list; }
  // Makes a recorded move.
  void execute(const SdlDrawCommand& command) const;
  // Whether the move goes through SDL's own stretched copy (no ready copy of it at hand), which
  // cuts a clipped picture with its source rounded to the pixel.
  bool scaledBySdl(const SdlDrawCommand& command) const;

private:
  // Where and how a move's picture goes, worked out once for drawing and for recording.
  struct Layout {
    SDL_FRect dst{};
    int sourceWidth = 0, sourceHeight = 0;
    int copyWidth = 0, copyHeight = 0;  // the size of the copy the move would take
    bool flipV = false, exactSize = false, plain = false, variantable = false, ownSize = false;
  };
  static Layout layoutOf(const SdlPicture& picture, const SDL_Rect* source, const ScreenQuad& quad, QuadPart part,
                         bool flipX, bool flipY);
  void record(const SdlPicture& picture, const SDL_Rect* source, const ScreenQuad& quad, QuadPart part, bool flipX,
              bool flipY, Color tint, const Layout& layout) const;
  static SDL_Point copyPlace(const ScreenQuad& quad, const SDL_FRect& dst, const SdlVariantCache::Copy& copy);
  // A ready variant, `width` x `height` pixels, drawn 1:1 where the transformed picture goes;
  // false when there is none.
  bool drawVariant(const SdlPicture& picture, const ScreenQuad& quad, const SDL_FRect& dst, int width, int height,
                   bool flipX, bool flipY, Color tint) const;
  // Turned or mirrored through our own turn (a picture too large for a ready copy from a kept
  // turn when it can); false when it cannot be.
  bool drawTurned(const RasterImage* picture, const RasterImage& image, const SDL_Rect* source,
                  const ScreenQuad& quad, const SDL_FRect& dst, bool flipX, bool flipY, Color tint) const;
  static bool worthACopy(float angle, int width, int height);
  static SdlVariantCache::Key variantKey(const SdlPicture& picture, float angle, int width, int height, bool flipX,
                                         bool flipY, Color tint);
  static void applyTint(const SdlPicture& picture, Color tint);

  SDL_Renderer* renderer_;
  SdlVariantCache& variants_;
  SdlTurner& turner_;
  SdlKeptTurn& keptTurns_;
  SdlDrawList* list_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
