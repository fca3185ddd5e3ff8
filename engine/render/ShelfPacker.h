#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Rectangles placed in one fixed page on shelves: rows filled left to right, each as tall as
// the first rectangle that opened it. Freed rectangles leave holes in their row that later ones
// of that row's height can take; a row emptied at the top of the page gives its height back.
// Fixed arrays throughout, so placing and freeing allocate nothing.
class ShelfPacker {
public:
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    int shelf = -1;  // -1: nothing placed
    explicit operator bool() const { return shelf >= 0; }
  };

  static constexpr int kShelves = 128;
  static constexpr int kHoles = 256;

  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // Room for a width x height rectangle, or an empty area when there is none.
  Area place(int width, int height);
  // Gives an area back; it must be one place() gave and not given back since.
  void free(const Area& area);
  // Empties the page.
  void reset();
  // The height of the row an area lies in: a rectangle that tall or less may take its place.
  int rowHeight(const Area& area) const { return area.shelf >= 0 ? shelves_[size_t(area.shelf)].height : 0; }
  // Whether a rectangle that tall goes into a row that tall without wasting much of it.
  static bool fits(int height, int row);
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return shelfCount_ == 0; }

private:
  struct Shelf {
    int y = 0, height = 0;
    int used = 0;  // pixels from the left taken (holes included)
  };
  struct Hole {
    int shelf = -1, x = 0, width = 0;
  };

  Area fromHole(int width, int height);
  Area onShelf(int width, int height);
  Area newShelf(int width, int height);
  void addHole(int shelf, int x, int width);
  void removeHole(int index);
  void trim(int shelf);

  int width_, height_;
  std::array<Shelf, kShelves> shelves_{};
  int shelfCount_ = 0;
  std::array<Hole, kHoles> holes_{};
  int holeCount_ = 0;
};

}  // namespace engine
