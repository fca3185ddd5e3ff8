#include "engine/backend/sdl/SdlDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
long halfPixels(float v) { return std::lround(v * 2); }
long steps(float v, float per) { return std::lround(v * per); }
bool sameColor(Color a, Color b) {
  return channelByte(a.r) == channelByte(b.r) && channelByte(a.g) == channelByte(b.g) &&
         channelByte(a.b) == channelByte(b.b) && channelByte(a.a) == channelByte(b.a);
}
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return halfPixels(a.x) == halfPixels(b.x) && halfPixels(a.y) == halfPixels(b.y) && halfPixels(a.w) == halfPixels(b.w) &&
         halfPixels(a.h) == halfPixels(b.h);
}
bool samePart(const QuadPart& a, const QuadPart& b) {
  constexpr float kSteps = 4096;
  return steps(a.u0, kSteps) == steps(b.u0, kSteps) && steps(a.v0, kSteps) == steps(b.v0, kSteps) &&
         steps(a.u1, kSteps) == steps(b.u1, kSteps) && steps(a.v1, kSteps) == steps(b.v1, kSteps);
}
bool sameQuad(const ScreenQuad& a, const ScreenQuad& b) {
  return halfPixels(a.center.x) == halfPixels(b.center.x) && halfPixels(a.center.y) == halfPixels(b.center.y) &&
         halfPixels(a.size.x) == halfPixels(b.size.x) && halfPixels(a.size.y) == halfPixels(b.size.y) &&
         steps(a.angle, 10) == steps(b.angle, 10) && a.mirrored == b.mirrored;
}
bool sameSource(const SdlDrawCommand& a, const SdlDrawCommand& b) {
  if (a.hasSource != b.hasSource) return false;
  return !a.hasSource || (a.source.x == b.source.x && a.source.y == b.source.y && a.source.w == b.source.w &&
                          a.source.h == b.source.h);
}
}  // namespace

bool SdlDrawCommand::sameAs(const SdlDrawCommand& other) const {
  if (kind != other.kind || !sameColor(color, other.color)) return false;
  switch (kind) {
    case Kind::Clear: return true;
    case Kind::Fill: return sameRect(rect, other.rect);
    case Kind::Picture:
      return picture.serial == other.picture.serial && picture.texture == other.picture.texture &&
             sameSource(*this, other) && sameQuad(quad, other.quad) && samePart(part, other.part) &&
             flipX == other.flipX && flipY == other.flipY;
  }
  return false;
}

SDL_Rect SdlDrawCommand::reach(int outputWidth, int outputHeight) const {
  constexpr float kMargin = 2;  // rounding, and copies placed to the whole pixel
  float x0 = 0, y0 = 0, x1 = float(outputWidth), y1 = float(outputHeight);
  if (kind == Kind::Fill) {
    x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  } else if (kind == Kind::Picture) {
    const float radians = quad.angle * 3.14159265f / 180;
    const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    const float halfW = (quad.size.x * c + quad.size.y * s) / 2, halfH = (quad.size.x * s + quad.size.y * c) / 2;
    x0 = quad.center.x - halfW, x1 = quad.center.x + halfW, y0 = quad.center.y - halfH, y1 = quad.center.y + halfH;
  }
  const int left = std::max(0, int(std::floor(x0 - kMargin))), top = std::max(0, int(std::floor(y0 - kMargin)));
  const int right = std::min(outputWidth, int(std::ceil(x1 + kMargin)));
  const int bottom = std::min(outputHeight, int(std::ceil(y1 + kMargin)));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect SdlDrawList::changedArea(const SdlDrawList& last, size_t from, int outputWidth, int outputHeight) const {
  SDL_Rect area{0, 0, 0, 0};
  const auto add = [&](const SdlDrawCommand& command) {
    const SDL_Rect r = command.reach(outputWidth, outputHeight);
    if (r.w <= 0 || r.h <= 0) return;
    if (area.w <= 0 || area.h <= 0) area = r;
    else SDL_UnionRect(&area, &r, &area);
  };
  const size_t end = std::max(size(), last.size());
  for (size_t i = from; i < end; ++i) {
    const bool both = i < size() && i < last.size();
    if (both && commands_[i].sameAs(last.commands_[i])) continue;
    if (i < size()) add(commands_[i]);
    if (i < last.size()) add(last.commands_[i]);
  }
  return area;
}

size_t SdlDrawList::firstDifference(const SdlDrawList& other) const {
  const size_t n = std::min(size(), other.size());
  for (size_t i = 0; i < n; ++i)
    if (!commands_[i].sameAs(other.commands_[i])) return i;
  return n;
}

}  // namespace engine
