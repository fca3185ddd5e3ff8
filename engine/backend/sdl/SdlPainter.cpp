#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backend/sdl/SdlCopyPages.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {
bool upright(float angle) {
  const float turn = std::fmod(std::fabs(angle), 360.f);
  return turn < 0.01f || turn > 359.99f;
}
}  // namespace

void SdlPainter::applyTint(const SdlPicture& picture, Color tint) {
  SDL_SetTextureBlendMode(picture.texture, picture.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(picture.texture, channelByte(tint.r), channelByte(tint.g), channelByte(tint.b));
  SDL_SetTextureAlphaMod(picture.texture, channelByte(tint.a));
}

SdlPainter::Layout SdlPainter::layoutOf(const SdlPicture& picture, const SDL_Rect* source, const ScreenQuad& quad,
                                        QuadPart part, bool flipX, bool flipY) {
  Layout l;
  l.flipV = flipY != quad.mirrored;
  if (flipX) part = {1 - part.u1, part.v0, 1 - part.u0, part.v1};
  if (l.flipV) part = {part.u0, 1 - part.v1, part.u1, 1 - part.v0};
  const float left = quad.center.x - quad.size.x / 2, top = quad.center.y - quad.size.y / 2;
  l.dst = {left + part.u0 * quad.size.x, top + part.v0 * quad.size.y, (part.u1 - part.u0) * quad.size.x,
           (part.v1 - part.v0) * quad.size.y};
  l.sourceWidth = source ? source->w : picture.width;
  l.sourceHeight = source ? source->h : picture.height;
  l.exactSize = std::fabs(l.dst.w - float(l.sourceWidth)) < 1 && std::fabs(l.dst.h - float(l.sourceHeight)) < 1;
  l.plain = !flipX && !l.flipV && upright(quad.angle);
  l.variantable = !source && picture.image;
  // An upright picture at its own size is copied as it is; tinted, SDL's software blitter is
  // several times slower, so a ready-tinted copy is worth it.
  l.ownSize = l.plain && l.exactSize;
  l.copyWidth = l.ownSize ? l.sourceWidth : int(std::lround(l.dst.w));
  l.copyHeight = l.ownSize ? l.sourceHeight : int(std::lround(l.dst.h));
  return l;
}

void SdlPainter::draw(const SdlPicture& picture, const SDL_Rect* source, const ScreenQuad& quad, QuadPart part,
                      bool flipX, bool flipY, Color tint) const {
  if (!picture || tint.a <= 0) return;
  // A source that is the whole picture (a quad's texture at rest) is none: such a picture can
  // come ready stretched or turned instead of through SDL's slow way.
  if (source && source->x == 0 && source->y == 0 && source->w == picture.width && source->h == picture.height)
    source = nullptr;
  const Layout l = layoutOf(picture, source, quad, part, flipX, flipY);
  if (list_) return record(picture, source, quad, part, flipX, flipY, tint, l);
  const SDL_FRect& dst = l.dst;
  const bool flipV = l.flipV, plain = l.plain;
  const bool copyFirst = l.variantable && (!l.ownSize || tint != Color::white());
  if (copyFirst && drawVariant(picture, quad, dst, l.copyWidth, l.copyHeight, flipX, flipV, tint)) return;
  if (l.ownSize) {
    applyTint(picture, tint);
    const SDL_Rect exact{int(std::lround(dst.x)), int(std::lround(dst.y)), l.sourceWidth, l.sourceHeight};
    SDL_RenderCopy(renderer_, picture.texture, source, &exact);
    return;
  }
  // Turned by our own sampler from the picture's pixels, made again if they went with the upload.
  if (!plain && picture.image &&
      drawTurned(picture.image, SvgRasterizer::shared().pixels(*picture.image), source, quad, dst, flipX, flipV, tint))
    return;
  applyTint(picture, tint);
  if (plain) {
    SDL_RenderCopyF(renderer_, picture.texture, source, &dst);
    return;
  }
  const SDL_FPoint pivot{quad.center.x - dst.x, quad.center.y - dst.y};
  const int flips = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, picture.texture, source, &dst, quad.angle, &pivot, SDL_RendererFlip(flips));
}

// Only the tint's colour goes into the copy's pixels; its alpha fades the copy as it is drawn,
// so a picture fading in or out (a mote of dust, a closing panel) keeps one copy. An upright
// copy of an opaque picture stays opaque and fades on the blitter's fast one-alpha path.
SdlVariantCache::Key SdlPainter::variantKey(const SdlPicture& picture, float angle, int width, int height, bool flipX,
                                            bool flipY, Color tint) {
  const bool fade = tint.a < 1;
  const Color baked = fade ? Color{tint.r, tint.g, tint.b, 1} : tint;
  return SdlVariantCache::keyFor(*picture.image, width, height, angle, flipX, flipY, baked, fade, picture.opaque);
}

bool SdlPainter::scaledBySdl(const SdlDrawCommand& c) const {
  if (!c.stretched()) return false;
  if (!c.picture.image) return true;
  const bool flipV = c.flipY != c.quad.mirrored;
  const long width = std::lround((c.part.u1 - c.part.u0) * c.quad.size.x);
  const long height = std::lround((c.part.v1 - c.part.v0) * c.quad.size.y);
  if (!c.hasSource && variants_.has(variantKey(c.picture, c.quad.angle, int(width), int(height), c.flipX, flipV,
                                                c.color)))
    return false;
  return !c.flipX && !flipV;  // mirrored, it is turned by our own sampler
}

// A turned copy the size of the screen (light rays behind a title) would take more than a whole
// page of copies from the poses of everything else for an angle that hardly comes back: such a
// picture is turned where it shows instead. Judged at its largest, turned by 45 degrees, so that
// the same picture is not copied at some angles and not at others.
bool SdlPainter::worthACopy(float angle, int width, int height) {
  if (upright(angle)) return true;
  const double side = double(width + height) / std::numbers::sqrt2;
  return side * side <= double(SdlCopyPages::kLargeWidth) * double(SdlCopyPages::kLargeHeight);
}

// The move as the frame's list keeps it, with how it will be put down when that is known now:
// from a ready copy, or as it is (an upright picture at its own size that takes no copy).
void SdlPainter::record(const SdlPicture& picture, const SDL_Rect* source, const ScreenQuad& quad, QuadPart part,
                        bool flipX, bool flipY, Color tint, const Layout& l) const {
  SdlDrawCommand command;
  command.picture = picture;
  command.quad = quad;
  command.part = part;
  command.flipX = flipX;
  command.flipY = flipY;
  command.color = tint;
  if (source) {
    command.hasSource = true;
    command.source = *source;
  } else if (part.u0 == 0 && part.v0 == 0 && part.u1 == 1 && part.v1 == 1 && picture.width > 0 && picture.height > 0) {
    const double radius = keptTurns_.reachRadius(picture.image);
    const double scale = std::max(quad.size.x / float(picture.width), quad.size.y / float(picture.height));
    if (radius > 0) command.reachRadius = float((radius + 1.5) * scale + 1);
  }
  const bool copyFirst = l.variantable && (!l.ownSize || tint != Color::white());
  if (copyFirst && l.copyWidth > 0 && l.copyHeight > 0 && worthACopy(quad.angle, l.copyWidth, l.copyHeight)) {
    const SdlVariantCache::Key key = variantKey(picture, quad.angle, l.copyWidth, l.copyHeight, flipX, l.flipV, tint);
    if (const SdlVariantCache::Copy* copy = variants_.ready(key)) {
      const SDL_Point at = copyPlace(quad, l.dst, *copy);
      command.placed = {SdlPlacement::Way::ReadyCopy, key, at.x, at.y};
    }
  } else if (l.ownSize && !copyFirst) {
    command.placed = {SdlPlacement::Way::OwnSize, {}, int(std::lround(l.dst.x)), int(std::lround(l.dst.y))};
  }
  list_->add(command);
}

// The top left of a ready copy: the part's own centre, turned with the quad about the quad's centre.
SDL_Point SdlPainter::copyPlace(const ScreenQuad& quad, const SDL_FRect& dst, const SdlVariantCache::Copy& copy) {
  const float radians = quad.angle * std::numbers::pi_v<float> / 180;
  const float dx = dst.x + dst.w / 2 - quad.center.x, dy = dst.y + dst.h / 2 - quad.center.y;
  const float cx = quad.center.x + dx * std::cos(radians) - dy * std::sin(radians);
  const float cy = quad.center.y + dx * std::sin(radians) + dy * std::cos(radians);
  return {int(std::lround(cx - float(copy.width()) / 2)), int(std::lround(cy - float(copy.height()) / 2))};
}

bool SdlPainter::drawVariant(const SdlPicture& picture, const ScreenQuad& quad, const SDL_FRect& dst, int width,
                             int height, bool flipX, bool flipY, Color tint) const {
  if (width <= 0 || height <= 0 || !worthACopy(quad.angle, width, height)) return false;
  const bool fade = tint.a < 1;
  const SdlVariantCache::Copy* copy = variants_.find(variantKey(picture, quad.angle, width, height, flipX, flipY, tint));
  if (!copy) return false;
  const SDL_Point at = copyPlace(quad, dst, *copy);
  // The rest of the tint is in the copy.
  variants_.draw(*copy, at.x, at.y, fade ? tint.a : 1);
  return true;
}

bool SdlPainter::drawTurned(const RasterImage* picture, const RasterImage& image, const SDL_Rect* source, const ScreenQuad& quad,
                            const SDL_FRect& dst, bool flipX, bool flipY, Color tint) const {
  TurnedPlacement placement;
  placement.sourceX = source ? source->x : 0;
  placement.sourceY = source ? source->y : 0;
  placement.sourceWidth = source ? source->w : image.width;
  placement.sourceHeight = source ? source->h : image.height;
  placement.x = dst.x;
  placement.y = dst.y;
  placement.width = dst.w;
  placement.height = dst.h;
  placement.pivot = {quad.center.x, quad.center.y};
  placement.degrees = quad.angle;
  placement.flipX = flipX;
  placement.flipY = flipY;
  placement.tint = tint;
  if (!worthACopy(quad.angle, int(std::lround(dst.w)), int(std::lround(dst.h))) &&
      keptTurns_.draw(picture, image, placement, width_, height_))
    return true;
  return turner_.draw(image, placement, width_, height_);
}

void SdlPainter::execute(const SdlDrawCommand& c) const {
  switch (c.kind) {
    case SdlDrawCommand::Kind::Picture:
      return draw(c.picture, c.hasSource ? &c.source : nullptr, c.quad, c.part, c.flipX, c.flipY, c.color);
    case SdlDrawCommand::Kind::Fill: return fill(c.rect, c.color);
    case SdlDrawCommand::Kind::Clear: return clear(c.color);
  }
}

void SdlPainter::clear(Color color) const {
  if (list_) return list_->add(SdlDrawCommand::clearing(color));
  SDL_SetRenderDrawColor(renderer_, channelByte(color.r), channelByte(color.g), channelByte(color.b), 255);
  // SDL clears the whole target whatever the clip; a redraw of the changed area clears only it.
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &clip);
    return;
  }
  SDL_RenderClear(renderer_);
}

void SdlPainter::fill(const SDL_FRect& rect, Color color) const {
  if (color.a <= 0) return;
  if (list_) return list_->add(SdlDrawCommand::filling(rect, color));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channelByte(color.r), channelByte(color.g), channelByte(color.b), channelByte(color.a));
  SDL_RenderFillRectF(renderer_, &rect);
}

bool SdlPainter::visible(const ScreenQuad& quad) const {
  const float reach = (quad.size * 0.5f).length();
  return quad.center.x + reach >= 0 && quad.center.y + reach >= 0 && quad.center.x - reach <= float(width_) &&
         quad.center.y - reach <= float(height_);
}

}  // namespace engine
