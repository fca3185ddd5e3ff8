#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {
// Rows open a little taller than asked, so pictures whose height wanders by a pixel or two (a
// pose a frame on) share them.
int rowFor(int height) { return (height + 3) / 4 * 4; }
}  // namespace

bool ShelfPacker::fits(int height, int row) { return height <= row && row <= height + std::max(8, height / 4); }

ShelfPacker::Area ShelfPacker::place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return {};
  if (Area area = fromHole(width, height)) return area;
  if (Area area = onShelf(width, height)) return area;
  return newShelf(width, height);
}

ShelfPacker::Area ShelfPacker::fromHole(int width, int height) {
  int best = -1;
  for (int i = 0; i < holeCount_; ++i) {
    const Hole& hole = holes_[size_t(i)];
    if (hole.width < width || !fits(height, shelves_[size_t(hole.shelf)].height)) continue;
    if (best < 0 || hole.width < holes_[size_t(best)].width) best = i;
  }
  if (best < 0) return {};
  Hole& hole = holes_[size_t(best)];
  const Area area{hole.x, shelves_[size_t(hole.shelf)].y, width, height, hole.shelf};
  hole.x += width;
  hole.width -= width;
  if (hole.width == 0) removeHole(best);
  return area;
}

ShelfPacker::Area ShelfPacker::onShelf(int width, int height) {
  int best = -1;
  for (int i = 0; i < shelfCount_; ++i) {
    const Shelf& shelf = shelves_[size_t(i)];
    if (shelf.used + width > width_ || !fits(height, shelf.height)) continue;
    if (best < 0 || shelf.height < shelves_[size_t(best)].height) best = i;
  }
  if (best < 0) return {};
  Shelf& shelf = shelves_[size_t(best)];
  const Area area{shelf.used, shelf.y, width, height, best};
  shelf.used += width;
  return area;
}

ShelfPacker::Area ShelfPacker::newShelf(int width, int height) {
  const int top = shelfCount_ > 0 ? shelves_[size_t(shelfCount_ - 1)].y + shelves_[size_t(shelfCount_ - 1)].height : 0;
  const int row = std::min(rowFor(height), height_ - top);
  if (shelfCount_ == kShelves || row < height) return {};
  shelves_[size_t(shelfCount_)] = {top, row, width};
  return {0, top, width, height, shelfCount_++};
}

void ShelfPacker::free(const Area& area) {
  if (area.shelf < 0 || area.shelf >= shelfCount_) return;
  Shelf& shelf = shelves_[size_t(area.shelf)];
  if (area.x + area.width == shelf.used) {
    shelf.used = area.x;
    trim(area.shelf);
  } else {
    addHole(area.shelf, area.x, area.width);
  }
  // Empty rows at the top give their height back to the page.
  while (shelfCount_ > 0 && shelves_[size_t(shelfCount_ - 1)].used == 0) --shelfCount_;
}

// Holes that end where the row's used part ends are part of its free end.
void ShelfPacker::trim(int shelf) {
  for (bool absorbed = true; absorbed;) {
    absorbed = false;
    for (int i = 0; i < holeCount_; ++i) {
      const Hole& hole = holes_[size_t(i)];
      if (hole.shelf != shelf || hole.x + hole.width != shelves_[size_t(shelf)].used) continue;
      shelves_[size_t(shelf)].used = hole.x;
      removeHole(i);
      absorbed = true;
      break;
    }
  }
}

// Joined to the holes either side of it. With no slot left the space stays lost until the
// page is reset: rarer than ever needing more slots.
void ShelfPacker::addHole(int shelf, int x, int width) {
  for (int i = 0; i < holeCount_;) {
    Hole& hole = holes_[size_t(i)];
    if (hole.shelf == shelf && (hole.x + hole.width == x || x + width == hole.x)) {
      width += hole.width;
      x = std::min(x, hole.x);
      removeHole(i);
      continue;
    }
    ++i;
  }
  if (holeCount_ < kHoles) holes_[size_t(holeCount_++)] = {shelf, x, width};
}

void ShelfPacker::removeHole(int index) { holes_[size_t(index)] = holes_[size_t(--holeCount_)]; }

void ShelfPacker::reset() {
  shelfCount_ = 0;
  holeCount_ = 0;
}

}  // namespace engine
