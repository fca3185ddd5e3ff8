/*
 * Draws turned pictures by blending kept software copies into the window's pixels, making or
 * remaking a copy only when the area being drawn covers its whole box. A draw looks for a copy of
 * the same source, works out the box, opens the window's pixels, then reuses, remakes or declines.
 * Each draw resets its copy's age, which beginFrame() raises and checks.
 */
#include "engine/backend/sdl/SdlKeptTurn.h"

#include <algorithm>


namespace engine {
namespace {
constexpr int kFramesKept = 60;

bool covers(const SDL_Rect& area, const TurnedCopy::Box& box) {
  return area.x <= box.left && area.y <= box.top && area.x + area.w >= box.left + box.width &&
         area.y + area.h >= box.top + box.height;
}
}  // namespace

// The copy of the same picture, at this turn or another (its premultiplied pixels stay).
SdlKeptTurn::Kept* SdlKeptTurn::sameSource(const RasterImage& image, const TurnedPlacement& placement) {
  for (Kept& kept : kept_)
    if (kept.copy.shows(image, placement)) return &kept;
  return nullptr;
}

// An empty copy, else the one unused longest.
SdlKeptTurn::Kept* SdlKeptTurn::unusedLongest() {
  return &*std::max_element(kept_.begin(), kept_.end(), [](const Kept& a, const Kept& b) {
    // An empty copy ranks above a filled one; between two filled ones with 3 and 10 unused frames,
    // the one with 10 gives way.
    return a.copy.empty() != b.copy.empty() ? b.copy.empty() : a.unusedFrames < b.unusedFrames;
  });
}

bool SdlKeptTurn::draw(const RasterImage* picture, const RasterImage& image, const TurnedPlacement& placement,
                       int outputWidth, int outputHeight) {
  if (image.rgba.size() < size_t(image.width) * size_t(image.height) * 4 || image.rgba.empty()) return false;
  if (!window_.available()) return false;
  Kept* same = sameSource(image, placement);
  const TurnedCopy::Box box =
      TurnedCopy::reach(placement, outputWidth, outputHeight, same ? same->copy.reachRadius() : 0);
  SDL_Rect area{0, 0, outputWidth, outputHeight};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &area);
  SDL_Rect shown{box.left, box.top, box.width, box.height};
  PixelWindow out;
  if (!window_.open(shown, out)) return !SDL_HasIntersection(&shown, &area);  // true when nothing of it shows
  Kept* kept = same && same->copy.holds(image, placement, box, out.order) ? same : nullptr;
  // The window is already open here, so it must be closed before declining.
  if (!kept && !covers(area, box)) {
    window_.close();
    return false;
  }
  if (!kept) {
    // Remaking the copy of this same source leaves the other picture's copy alone.
    kept = same ? same : unusedLongest();
    kept->copy.make(image, placement, box, out.order);
    kept->picture = picture;
    // reachRadius() answers only from copies of the whole image, since a part's radius would not
    // hold for the rest.
    kept->whole = placement.sourceX == 0 && placement.sourceY == 0 && placement.sourceWidth == image.width &&
                  placement.sourceHeight == image.height;
  }
  kept->unusedFrames = 0;
  kept->copy.blend(out);
  window_.close();
  return true;
}

void SdlKeptTurn::beginFrame() {
  // A copy last drawn at age 0 survives 60 calls and is freed on the 61st.
  for (Kept& kept : kept_)
    if (!kept.copy.empty() && ++kept.unusedFrames > kFramesKept) {
      kept.copy.free();
      kept.picture = nullptr;
    }
}

double SdlKeptTurn::reachRadius(const RasterImage* picture) const {
  for (const Kept& kept : kept_)
    if (kept.picture == picture && kept.whole) return kept.copy.reachRadius();
  return 0;
}

void SdlKeptTurn::clear() {
  for (Kept& kept : kept_) {
    kept.copy.free();
    kept.picture = nullptr;
  }
}

}  // namespace engine
