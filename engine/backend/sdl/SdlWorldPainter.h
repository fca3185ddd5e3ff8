#pragma once
#include <optional>

#include "engine/render/RenderVisitor.h"
#include "engine/render/ScreenProjection.h"
#include "engine/resources/Color.h"

namespace engine {

class Camera;
class Picture;
class SdlPainter;
class SdlTextCache;
class SdlTextureCache;
class Transform;
class WorldRenderer;
struct QuadPart;
struct RasterImage;
struct ScreenQuad;

// Draws world renderers through the camera of the frame.
class SdlWorldPainter : public RenderVisitor {
public:
  SdlWorldPainter(SdlPainter& painter, SdlTextureCache& textures, SdlTextCache& texts)
      : painter_(painter), textures_(textures), texts_(texts) {}

  // `rasterScale`: image pixels per picture pixel for pictures at 100 pixels per unit;
  // `light`: what the scene's lighting multiplies every colour by.
  void begin(const Camera& camera, float rasterScale, Color light);

  // True when the renderer, drawn first, would hide the whole output under opaque pixels
  // (a room's background): clearing the output first is then wasted work.
  bool coversOutput(const WorldRenderer& renderer, int width, int height);

  void draw(const SpriteRenderer& sprite) override;
  void draw(const QuadRenderer& quad) override;
  void draw(const PuppetRenderer& puppet) override;
  void draw(const ParticleEmitter& particles) override;
  void draw(const TextLabel& label) override;

private:
  // The picture's frame lands on `frame`; the image covers its own bounds within that frame.
  void drawPicture(const Picture& picture, float scale, const ScreenQuad& frame, bool flipX, bool flipY,
                   Color color);
  void drawWrapped(const RasterImage& image, const ScreenQuad& frame, float shiftU, float shiftV, Color color);

  SdlPainter& painter_;
  SdlTextureCache& textures_;
  SdlTextCache& texts_;
  std::optional<ScreenProjection> projection_;
  float rasterScale_ = 1;
  Color light_ = Color::white();
};

}  // namespace engine
