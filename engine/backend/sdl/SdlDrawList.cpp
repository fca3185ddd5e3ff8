/*
 * Compares the drawing commands of two frames and works out which screen rectangles have to be
 * drawn again. changedAreas() sets aside the commands both lists end with, walks the rest side by
 * side, and passes the reach() of each unmatched command to addArea(), which merges neighbours and
 * limits their number. Commands are compared in rounded steps, so differences too small to matter
 * need not cause redrawing.
 */
#include "engine/backend/sdl/SdlDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
long halfPixels(float v) { return std::lround(v * 2); }
long steps(float v, float per) { return std::lround(v * per); }
// Colours are compared as the bytes they become, so a fade that has not yet moved a channel by one
// byte is no change.
bool sameColor(Color a, Color b) {
  return channelByte(a.r) == channelByte(b.r) && channelByte(a.g) == channelByte(b.g) &&
         channelByte(a.b) == channelByte(b.b) && channelByte(a.a) == channelByte(b.a);
}
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return halfPixels(a.x) == halfPixels(b.x) && halfPixels(a.y) == halfPixels(b.y) && halfPixels(a.w) == halfPixels(b.w) &&
         halfPixels(a.h) == halfPixels(b.h);
}
bool samePart(const QuadPart& a, const QuadPart& b) {
  // Part coordinates are fractions of the quad: across 1024 pixels one step is a quarter of a
  // pixel.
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
      if (picture.serial != other.picture.serial || picture.texture != other.picture.texture ||
          !sameSource(*this, other))
        return false;
      // Put down alike or not: that settles it. Otherwise (a copy made or let go between the
      // two) by their quads.
      if (placed.way != SdlPlacement::Way::Unknown && other.placed.way != SdlPlacement::Way::Unknown)
        return placed == other.placed;
      return sameQuad(quad, other.quad) && samePart(part, other.part) && flipX == other.flipX && flipY == other.flipY;
  }
  return false;
}

// Tells whether an unrotated picture is drawn at a size other than its source's, by a pixel or
// more. Half of a 200 pixel wide quad covers 100 pixels: a source 100 wide is not stretched, one
// 64 wide is.
bool SdlDrawCommand::stretched() const {
  if (kind != Kind::Picture || std::fabs(std::fmod(quad.angle, 360.f)) > 0.01f) return false;
  const float w = (part.u1 - part.u0) * quad.size.x, h = (part.v1 - part.v0) * quad.size.y;
  const int sourceWidth = hasSource ? source.w : picture.width, sourceHeight = hasSource ? source.h : picture.height;
  return std::fabs(w - float(sourceWidth)) >= 1 || std::fabs(h - float(sourceHeight)) >= 1;
}

SDL_Rect SdlDrawCommand::reach(int outputWidth, int outputHeight) const {
  constexpr float kMargin = 2;  // rounding, and copies placed to the whole pixel
  // A Clear keeps these starting values and so reaches the whole output.
  float x0 = 0, y0 = 0, x1 = float(outputWidth), y1 = float(outputHeight);
  if (kind == Kind::Fill) {
    x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  } else if (kind == Kind::Picture) {
    const float radians = quad.angle * 3.14159265f / 180;
    const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    // Half the sides of the upright box around the turned quad: 100 by 20 at 90 degrees gives
    // about 10 and 50.
    float halfW = (quad.size.x * c + quad.size.y * s) / 2, halfH = (quad.size.x * s + quad.size.y * c) / 2;
    // A positive reachRadius caps both halves, whatever the angle; 0 leaves them as they are.
    if (reachRadius > 0) halfW = std::min(halfW, reachRadius), halfH = std::min(halfH, reachRadius);
    x0 = quad.center.x - halfW, x1 = quad.center.x + halfW, y0 = quad.center.y - halfH, y1 = quad.center.y + halfH;
  }
  const int left = std::max(0, int(std::floor(x0 - kMargin))), top = std::max(0, int(std::floor(y0 - kMargin)));
  const int right = std::min(outputWidth, int(std::ceil(x1 + kMargin)));
  const int bottom = std::min(outputHeight, int(std::ceil(y1 + kMargin)));
  // Something wholly off the output ends with a width or height of 0, which addArea() drops.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

namespace {
// Rectangles this close are drawn as one: a second pass over the moves costs more than a few
// rows of pixels.
constexpr int kNear = 16;

// The gap must be under kNear on both axes: 15 pixels apart is near, 16 is not.
bool near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x - kNear < b.x + b.w && b.x - kNear < a.x + a.w && a.y - kNear < b.y + b.h && b.y - kNear < a.y + a.h;
}
SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}
long areaOf(const SDL_Rect& r) { return long(r.w) * long(r.h); }

// Merges the two rectangles whose union adds the fewest pixels.
void mergeCheapestPair(std::vector<SDL_Rect>& areas) {
  size_t bestA = 0, bestB = 1;
  long bestGrowth = -1;
  for (size_t a = 0; a < areas.size(); ++a)
    for (size_t b = a + 1; b < areas.size(); ++b) {
      const long growth = areaOf(united(areas[a], areas[b])) - areaOf(areas[a]) - areaOf(areas[b]);
      if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
    }
  areas[bestA] = united(areas[bestA], areas[bestB]);
  // bestB is always the larger index, so erasing it leaves the union at bestA in place.
  areas.erase(areas.begin() + long(bestB));
}
}  // namespace

void addArea(std::vector<SDL_Rect>& areas, SDL_Rect r) {
  if (r.w <= 0 || r.h <= 0) return;
  // A union can reach rectangles neither part reached: merge until nothing is near.
  for (size_t i = 0; i < areas.size();) {
    if (!near(areas[i], r)) {
      ++i;
      continue;
    }
    r = united(r, areas[i]);
    areas.erase(areas.begin() + long(i));
    i = 0;
  }
  areas.push_back(r);
  // A call adds at most one rectangle, so a single merge brings the list back to the limit.
  if (areas.size() > SdlDrawList::kMostAreas) mergeCheapestPair(areas);
}

// Counts equal commands from the back and stops at `from` in either list, so the end never
// overlaps the beginning left out. With 10 and 8 commands and `from` 3, it is at most 5.
size_t SdlDrawList::commonEnd(const SdlDrawList& other, size_t from) const {
  size_t n = 0;
  while (n + from < size() && n + from < other.size() &&
         commands_[size() - 1 - n].sameAs(other.commands_[other.size() - 1 - n]))
    ++n;
  return n;
}

// Commands before `from` are not compared, so a difference there would not show in `areas`.
void SdlDrawList::changedAreas(const SdlDrawList& last, size_t from, int outputWidth, int outputHeight,
                               std::vector<SDL_Rect>& areas) const {
  areas.clear();
  const size_t tail = commonEnd(last, from);
  const size_t end = size() - tail, lastEnd = last.size() - tail;
  const auto changed = [&](const SdlDrawCommand& c) { addArea(areas, c.reach(outputWidth, outputHeight)); };
  // Moves matched in order in both lists put the same pixels down; every other one changed
  // where it is and where it was. A move that came or went (a star of a particle system) is
  // stepped over, so that the moves after it (a veil over the whole room) still match.
  size_t i = from, j = from;
  // With A S B X last time and A B Y now, A matches, S is stepped over and its area added, B
  // matches, then X and Y are both added. The look ahead is one command deep; a longer run of
  // changes may add more area than needed, but each unmatched command is still added.
  while (i < end && j < lastEnd) {
    if (commands_[i].sameAs(last.commands_[j])) {
      ++i, ++j;
    } else if (j + 1 < lastEnd && commands_[i].sameAs(last.commands_[j + 1])) {
      changed(last.commands_[j++]);
    } else if (i + 1 < end && commands_[i + 1].sameAs(last.commands_[j])) {
      changed(commands_[i++]);
    } else {
      changed(commands_[i++]);
      changed(last.commands_[j++]);
    }
  }
  for (; i < end; ++i) changed(commands_[i]);
  for (; j < lastEnd; ++j) changed(last.commands_[j]);
}

// When one list is the beginning of the other this returns the shorter length, so equal lists are
// told apart only by comparing sizes as well.
size_t SdlDrawList::firstDifference(const SdlDrawList& other) const {
  const size_t n = std::min(size(), other.size());
  for (size_t i = 0; i < n; ++i)
    if (!commands_[i].sameAs(other.commands_[i])) return i;
  return n;
}

}  // namespace engine
