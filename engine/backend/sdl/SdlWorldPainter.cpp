/*
 * Turns sprites, scrolling quads, puppets, particles and text labels into calls on an SdlPainter.
 * begin() has to come first: it builds the projection that the other methods dereference
 * unchecked, and sets the raster scale and light for what follows. An object is projected to a
 * ScreenQuad, its image or text is fetched, and the painter puts it there in a colour multiplied
 * by the light. Sprites, puppet parts and particles with a picture share drawPicture(), while
 * quads go through drawWrapped() so that their texture can scroll.
 */
#include "engine/backend/sdl/SdlWorldPainter.h"

#include <cmath>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {
// Rounding down makes negative shifts wrap too: -0.25 gives 0.75.
float fraction(float x) { return x - std::floor(x); }

// The stretch [from, to) of a repeating texture shown across 0..1 of a quad shifted by `shift`:
// at most two runs, the second wrapping round to the texture's start.
struct Run {
  float dst0, dst1, src0, src1;
};
int runs(float shift, Run out[2]) {
  const float s = fraction(shift);
  if (s <= 0) {
    out[0] = {0, 1, 0, 1};
    return 1;
  }
  // A shift of 0.25 shows texture 0.25..1 on the quad's 0..0.75, then texture 0..0.25 on the
  // remaining 0.75..1.
  out[0] = {0, 1 - s, s, 1};
  out[1] = {1 - s, 1, 0, s};
  return 2;
}
}  // namespace

void SdlWorldPainter::begin(const Camera& camera, float rasterScale, Color light) {
  projection_.emplace(camera);
  rasterScale_ = rasterScale;
  light_ = light;
}

void SdlWorldPainter::drawPicture(const Picture& picture, float scale, const ScreenQuad& frame, bool flipX,
                                  bool flipY, Color color) {
  // Tested first, so that a picture out of view asks for no raster and no texture.
  if (!painter_.visible(frame)) return;
  const RasterImage* image = picture.raster(scale);
  if (!image) return;
  const Rect& f = picture.frame();
  const Rect& b = image->bounds;
  // The image's bounds as fractions of the picture's frame: in a frame 100 wide starting at 0,
  // bounds from 20 to 70 give 0.2 to 0.7, so an image smaller than its frame still lands in its
  // right place.
  const QuadPart part{(b.x - f.x) / f.width, (b.y - f.y) / f.height, (b.xMax() - f.x) / f.width,
                      (b.yMax() - f.y) / f.height};
  painter_.draw(textures_.get(*image), nullptr, frame, part, flipX, flipY, multiply(color, light_));
}

bool SdlWorldPainter::coversOutput(const WorldRenderer& renderer, int width, int height) {
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
  if (!sprite || sprite->sprite().empty() || sprite->color().a < 1) return false;
  const ScreenQuad frame = projection_->quad(sprite->transform(), {0, 0}, sprite->size());
  const RasterImage* image = sprite->sprite().raster(rasterScale_);
  // Bounds smaller than the frame would leave a margin where the old output shows through.
  if (!image || image->bounds != sprite->sprite().frame() || !textures_.get(*image).opaque) return false;
  // The half sizes below describe the covered area only when the quad is upright or turned by half
  // a turn. Angles of 0, 180 and -180 pass, while 90 is refused even if the turned quad would
  // cover the output.
  const float turn = std::fmod(std::fabs(frame.angle), 180.f);
  const bool square = turn < 0.01f || turn > 179.99f;
  const Vec2 half = frame.size * 0.5f;
  return square && frame.center.x - half.x <= 0 && frame.center.y - half.y <= 0 &&
         frame.center.x + half.x >= float(width) && frame.center.y + half.y >= float(height);
}

void SdlWorldPainter::draw(const SpriteRenderer& sprite) {
  // Pictures the sprite may switch to, ready to be drawn any way: their pixels stay for their ready copies.
  for (const Picture& other : sprite.alternatives())
    if (const RasterImage* image = other.raster(rasterScale_)) textures_.get(*image, false, true);
  // Checked after the alternatives, which are thus prepared even while the sprite shows nothing.
  if (sprite.sprite().empty()) return;
  const ScreenQuad frame = projection_->quad(sprite.transform(), {0, 0}, sprite.size());
  drawPicture(sprite.sprite(), rasterScale_, frame, sprite.flipX(), sprite.flipY(), sprite.color());
}

void SdlWorldPainter::draw(const QuadRenderer& quad) {
  const auto& material = quad.material();
  if (!material) return;
  const ScreenQuad frame = projection_->quad(quad.transform(), {0, 0}, quad.size());
  if (!painter_.visible(frame)) return;
  const Picture& picture = quad.picture();
  const RasterImage* image = picture.empty() ? nullptr : picture.raster(rasterScale_);
  if (!image) return;
  // Texture v grows upward, image rows downward.
  drawWrapped(*image, frame, material->mainTextureOffset.x, -material->mainTextureOffset.y,
              multiply(material->color, light_));
}

void SdlWorldPainter::drawWrapped(const RasterImage& image, const ScreenQuad& frame, float shiftU, float shiftV,
                                  Color color) {
  const SdlPicture& texture = textures_.get(image);
  Run across[2], down[2];
  const int nu = runs(shiftU, across), nv = runs(shiftV, down);
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const Run& u = across[i];
      const Run& v = down[j];
      // Whole source pixels for this pair of runs: an image 64 wide shifted by 0.25 is cut into 48
      // pixels from 16 and 16 pixels from 0.
      const SDL_Rect source{int(std::lround(u.src0 * image.width)), int(std::lround(v.src0 * image.height)),
                            int(std::lround((u.src1 - u.src0) * image.width)),
                            int(std::lround((v.src1 - v.src0) * image.height))};
      // A very small shift can round a run to nothing: 0.001 of 64 pixels is 0, and that strip is
      // skipped.
      if (source.w <= 0 || source.h <= 0) continue;
      painter_.draw(texture, &source, frame, {u.dst0, v.dst0, u.dst1, v.dst1}, false, false, color);
    }
}

void SdlWorldPainter::draw(const PuppetRenderer& puppet) {
  // Rasterised so that the puppet's own pixels per unit come out as sharp as a sprite's.
  const float scale = rasterScale_ * Picture::kPixelsPerUnit / puppet.pixelsPerUnit();
  const auto& parts = puppet.parts();
  const auto& bones = puppet.bones();
  for (size_t i = 0; i < parts.size(); ++i) {
    // Bones and parts are matched by index, so there must be a bone entry, if only a null one, for
    // each part.
    const Transform* bone = bones[i];
    if (!bone || parts[i].picture.empty() || !bone->gameObject().activeInHierarchy()) continue;
    const ScreenQuad frame = projection_->quad(*bone, puppet.partCenter(parts[i]), puppet.partSize(parts[i]));
    drawPicture(parts[i].picture, scale, frame, false, false, puppet.color());
  }
}

void SdlWorldPainter::draw(const ParticleEmitter& particles) {
  const Picture& sprite = particles.sprite();
  for (const Particle& p : particles.particles()) {
    const ScreenQuad square = projection_->square(p.position, p.size);
    const Color color = particles.colorOf(p);
    if (!sprite.empty()) {
      drawPicture(sprite, rasterScale_, square, false, false, color);
    } else if (painter_.visible(square)) {
      // The light is applied here because this path bypasses drawPicture(). The fill wants a
      // corner, not a centre: a square of 8 centred at 100 starts at 96.
      painter_.fill({square.center.x - square.size.x / 2, square.center.y - square.size.y / 2, square.size.x,
                     square.size.y},
                    multiply(color, light_));
    }
  }
}

void SdlWorldPainter::draw(const TextLabel& label) {
  const Vec3 at = label.transform().position();
  // The text is made at its size on screen, taken at the label's own position; a label that rounds
  // to 0 pixels is not drawn.
  const int pixelSize = int(std::lround(label.characterSize() * projection_->pixelsPerUnit(at)));
  if (pixelSize <= 0) return;
  const float align = horizontalAlignment(label.anchor());
  const SdlText& text = texts_.get(&label, label.text(), {pixelSize, label.bold(), 0, align});
  if (!text) return;
  const Vec2 point = projection_->toScreen(at);
  const Vec2 size{float(text.part.w), float(text.part.h)};
  // Moves the box's centre so that the anchor lies on the label's point: with align 0 and a text
  // 80 wide the centre goes 40 right, making the point the left edge; with 1 it goes 40 left.
  const ScreenQuad box{{point.x + (0.5f - align) * size.x, point.y + (0.5f - verticalAlignmentFromTop(label.anchor())) * size.y},
                       size};
  if (painter_.visible(box)) painter_.draw(text.picture, &text.part, box, {}, false, false, multiply(label.color(), light_));
}

}  // namespace engine
