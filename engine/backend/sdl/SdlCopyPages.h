#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>

#include "engine/render/RasterTransform.h"
#include "engine/render/ShelfPacker.h"

namespace engine {

// A few streaming textures, each a page of ready copies packed on shelves, kept until they are
// empty and given back: a copy is drawn straight into its page's pixels and copied 1:1 from
// its rectangle, so making, using and dropping copies allocates nothing once the pages exist.
//
// SDL's software blitter remakes a texture's blit mapping (an allocation) whenever the
// texture's blend mode changes or its alpha modulation is switched on or off between copies:
// copies drawn a different way live on pages of their own kind, each set up once.
class SdlCopyPages {
public:
  enum class Kind {
    Blended,      // with alpha, blended
    Opaque,       // copied without blending
    Faded,        // with alpha, blended, faded as drawn
    FadedOpaque,  // no alpha channel, faded as drawn: the software blitter fades those fastest
  };
  struct Place {
    int page = -1;
    ShelfPacker::Area area;
    explicit operator bool() const { return page >= 0; }
  };

  // The pages of the common kind; the others are rarer (a fading picture, an opaque one
  // stretched) and get smaller ones. A copy larger than its kind's pages (a background
  // stretched over a tall window) gets a page of its own size, up to kOwnLimit a side; such a
  // page stays for the next large copy and is made again only for a larger one.
  // The common kind's later pages are half as high: a page's pixels are all held from the
  // start, and what a room needs seldom fills the last page made for it.
  static constexpr int kLargeWidth = 2048, kLargeHeight = 1024;
  static constexpr int kSmallWidth = 1024, kSmallHeight = 512;
  static constexpr int kOwnLimit = 2048;
  static constexpr int kFullLargePages = 2, kLargePages = 4, kSmallPages = 3, kOwnPages = 2;
  static constexpr int kPages = kLargePages + kSmallPages + kOwnPages;

  SdlCopyPages(SDL_Renderer* renderer, Uint32 fadeFormat) : renderer_(renderer), fadeFormat_(fadeFormat) {}
  ~SdlCopyPages();
  SdlCopyPages(const SdlCopyPages&) = delete;
  SdlCopyPages& operator=(const SdlCopyPages&) = delete;

  // Whether a copy that large can ever have a page of that kind.
  static bool fits(Kind kind, int width, int height);
  // Whether it fits the shared pages of its kind.
  static bool fitsShared(Kind kind, int width, int height);
  // Room on a page of that kind, a page made when all of them are full and there may be
  // another; an empty place when there is none.
  Place place(Kind kind, int width, int height);
  void free(const Place& place);
  // Whether freeing that place leaves room for a copy that large.
  bool couldTake(const Place& place, int width, int height) const;
  // Empties a page; its texture stays.
  void reset(int page);
  void resetAll();
  // Gives back the pixels of every page that holds no copy (a scene or a room left behind):
  // such a page is made again when a copy needs it.
  void freeEmpty();
  // Whether a page is one of the pages of a copy's own size.
  static bool own(int page) { return page >= kLargePages + kSmallPages; }
  // Whether a copy that large fits on that page, empty.
  bool couldHold(int page, int width, int height) const {
    return width <= pages_[size_t(page)].packer.width() && height <= pages_[size_t(page)].packer.height();
  }
  bool made(int page) const { return pages_[size_t(page)].texture != nullptr; }
  Kind kindOf(int page) const { return pages_[size_t(page)].kind; }
  // The place's pixels to draw into, or false. Unlock before drawing anything from the page.
  bool lock(const Place& place, PixelWindow& out);
  void unlock(const Place& place);
  // The copy at `place` drawn 1:1 at (x, y), faded by `alpha` where its page fades.
  void draw(const Place& place, int x, int y, float alpha);
  // Pages made so far, and their pixel bytes.
  int pages() const;
  size_t bytes() const;

private:
  struct Page {
    SDL_Texture* texture = nullptr;
    Kind kind = Kind::Blended;
    ShelfPacker packer{0, 0};
    std::array<int, 4> order{0, 1, 2, 3};
  };
  Place placeOwn(Kind kind, int width, int height);
  bool make(Page& page, Kind kind, int width, int height);

  SDL_Renderer* renderer_;
  Uint32 fadeFormat_;
  std::array<Page, kPages> pages_;
};

}  // namespace engine
