#include "engine/backend/sdl/SdlCopyPages.h"

#include <algorithm>

#include "engine/backend/sdl/SdlByteOrder.h"
#include "engine/resources/Color.h"

namespace engine {
namespace {
bool large(SdlCopyPages::Kind kind) { return kind == SdlCopyPages::Kind::Blended; }
bool faded(SdlCopyPages::Kind kind) {
  return kind == SdlCopyPages::Kind::Faded || kind == SdlCopyPages::Kind::FadedOpaque;
}
}  // namespace

SdlCopyPages::~SdlCopyPages() {
  for (Page& page : pages_)
    if (page.texture) SDL_DestroyTexture(page.texture);
}

bool SdlCopyPages::fitsShared(Kind kind, int width, int height) {
  return large(kind) ? width <= kLargeWidth && height <= kLargeHeight : width <= kSmallWidth && height <= kSmallHeight;
}

// Own pages are for what is slow to draw as it is: an opaque picture stretched (a background)
// or a faded one. A see-through picture that large (a panel's card) holds a page of several
// megabytes beside its upload for one copy; it is drawn as it is, seldom, under a layer above.
bool SdlCopyPages::fits(Kind kind, int width, int height) {
  return fitsShared(kind, width, height) || (kind != Kind::Blended && width <= kOwnLimit && height <= kOwnLimit);
}

SdlCopyPages::Place SdlCopyPages::place(Kind kind, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  if (!fitsShared(kind, width, height)) return placeOwn(kind, width, height);
  const int first = large(kind) ? 0 : kLargePages, last = large(kind) ? kLargePages : kLargePages + kSmallPages;
  for (int i = first; i < last; ++i) {
    Page& page = pages_[size_t(i)];
    if (!page.texture) {
      const int pageHeight = !large(kind) ? kSmallHeight : i < kFullLargePages ? kLargeHeight : kLargeHeight / 2;
      if (pageHeight < height) continue;  // a page made for nothing
      if (!make(page, kind, large(kind) ? kLargeWidth : kSmallWidth, pageHeight)) return {};
    } else if (page.kind != kind) {
      continue;
    }
    if (ShelfPacker::Area area = page.packer.place(width, height)) return {i, area};
  }
  return {};
}

// An own page of that kind with room, else one made, else an empty one made again to fit.
SdlCopyPages::Place SdlCopyPages::placeOwn(Kind kind, int width, int height) {
  if (width > kOwnLimit || height > kOwnLimit) return {};
  constexpr int first = kLargePages + kSmallPages;
  for (int i = first; i < kPages; ++i) {
    Page& page = pages_[size_t(i)];
    if (page.texture && page.kind == kind)
      if (ShelfPacker::Area area = page.packer.place(width, height)) return {i, area};
  }
  const auto remade = [&](int i) -> Place {
    Page& page = pages_[size_t(i)];
    // In steps, so that a copy a few pixels larger than the last needs no new page.
    const auto side = [](int wanted, int had) { return std::min(kOwnLimit, (std::max(wanted, had) + 63) / 64 * 64); };
    const int w = side(width, page.packer.width()), h = side(height, page.packer.height());
    if (page.texture) SDL_DestroyTexture(page.texture);
    page.texture = nullptr;
    if (!make(page, kind, w, h)) return {};
    return {i, page.packer.place(width, height)};
  };
  for (int i = first; i < kPages; ++i)
    if (!pages_[size_t(i)].texture) return remade(i);
  for (int i = first; i < kPages; ++i)
    if (pages_[size_t(i)].packer.empty()) return remade(i);
  return {};
}

bool SdlCopyPages::make(Page& page, Kind kind, int width, int height) {
  const Uint32 format = kind == Kind::FadedOpaque ? fadeFormat_ : Uint32(SDL_PIXELFORMAT_ARGB8888);
  page.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!page.texture) return false;
  Uint32 made = format;
  SDL_QueryTexture(page.texture, &made, nullptr, nullptr, nullptr);
  page.order = byteOrderOf(made);
  page.kind = kind;
  page.packer = ShelfPacker(width, height);
  // Set once: see the class comment. A faded page's alpha never reaches 255 (see draw()).
  SDL_SetTextureBlendMode(page.texture, kind == Kind::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (faded(kind)) SDL_SetTextureAlphaMod(page.texture, 254);
  return true;
}

void SdlCopyPages::free(const Place& place) {
  if (place) pages_[size_t(place.page)].packer.free(place.area);
}

bool SdlCopyPages::couldTake(const Place& place, int width, int height) const {
  return place && place.area.width >= width &&
         ShelfPacker::fits(height, pages_[size_t(place.page)].packer.rowHeight(place.area));
}

void SdlCopyPages::reset(int page) { pages_[size_t(page)].packer.reset(); }

void SdlCopyPages::resetAll() {
  for (Page& page : pages_) page.packer.reset();
}

void SdlCopyPages::freeEmpty() {
  for (Page& page : pages_) {
    if (!page.texture || !page.packer.empty()) continue;
    SDL_DestroyTexture(page.texture);
    page = Page{};
  }
}

bool SdlCopyPages::lock(const Place& place, PixelWindow& out) {
  Page& page = pages_[size_t(place.page)];
  const SDL_Rect rect{place.area.x, place.area.y, place.area.width, place.area.height};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(page.texture, &rect, &pixels, &pitch) != 0) return false;
  out = {static_cast<std::uint8_t*>(pixels), pitch, 0, 0, rect.w, rect.h, page.order};
  return true;
}

void SdlCopyPages::unlock(const Place& place) { SDL_UnlockTexture(pages_[size_t(place.page)].texture); }

void SdlCopyPages::draw(const Place& place, int x, int y, float alpha) {
  Page& page = pages_[size_t(place.page)];
  // 255 would switch the blitter's fading off and back on for the next faded copy, remaking
  // its mapping each time; one step short of it shows no difference.
  if (faded(page.kind)) SDL_SetTextureAlphaMod(page.texture, std::clamp<Uint8>(channelByte(alpha), 1, 254));
  const SDL_Rect from{place.area.x, place.area.y, place.area.width, place.area.height};
  const SDL_Rect to{x, y, from.w, from.h};
  SDL_RenderCopy(renderer_, page.texture, &from, &to);
}

int SdlCopyPages::pages() const {
  return int(std::count_if(pages_.begin(), pages_.end(), [](const Page& page) { return page.texture != nullptr; }));
}

size_t SdlCopyPages::bytes() const {
  size_t total = 0;
  for (const Page& page : pages_)
    if (page.texture) total += size_t(page.packer.width()) * size_t(page.packer.height()) * 4;
  return total;
}

}  // namespace engine
