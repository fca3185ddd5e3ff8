#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlPicture.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/render/ScreenQuad.h"
#include "engine/resources/Color.h"

namespace engine {

// A part of a quad in its own 0..1 coordinates: u across from the left, v down from the top.
struct QuadPart {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// How a picture is put down, when that alone fixes its pixels: a ready copy 1:1, or an upright
// picture at its own size, at a whole-pixel place. Two moves put down alike put down the same
// pixels, however their quads differ below that (a slow sway within one turn step of a copy).
struct SdlPlacement {
  enum class Way : std::uint8_t { Unknown, ReadyCopy, OwnSize } way = Way::Unknown;
  SdlVariantCache::Key copy;  // for a ready copy
  int x = 0, y = 0;
  bool operator==(const SdlPlacement&) const = default;
};

// One drawing move of a frame, kept so that the frame can be compared with the last one.
struct SdlDrawCommand {
  enum class Kind : std::uint8_t { Picture, Fill, Clear };
  Kind kind = Kind::Picture;
  SdlPicture picture;
  bool hasSource = false;
  SDL_Rect source{};
  ScreenQuad quad;
  QuadPart part;
  bool flipX = false, flipY = false;
  Color color;
  SDL_FRect rect{};
  // How far from the quad's centre the picture's pixels that are not clear lie, in output
  // pixels (round light rays leave their square's corners clear); 0 when not known.
  float reachRadius = 0;
  SdlPlacement placed;  // set by the painter as it records the move

  static SdlDrawCommand clearing(Color color) {
    SdlDrawCommand c;
    c.kind = Kind::Clear;
    c.color = color;
    return c;
  }
  static SdlDrawCommand filling(const SDL_FRect& rect, Color color) {
    SdlDrawCommand c;
    c.kind = Kind::Fill;
    c.color = color;
    c.rect = rect;
    return c;
  }

  // The output pixels the move can touch (a little more): all of them for a clear.
  SDL_Rect reach(int outputWidth, int outputHeight) const;

  // A picture drawn larger or smaller than its source pixels, unturned: SDL cuts such a copy at
  // a clip edge with its source rounded to the pixel, so a part of it does not match the whole.
  bool stretched() const;

  // Whether the two moves put the same pixels down: the same picture, tint and source, put
  // down alike (SdlPlacement) or else placed to the same half pixel and turned to the same
  // tenth of a degree.
  bool sameAs(const SdlDrawCommand& other) const;
};

// The moves of one frame, in order. Reused frame after frame, so steady frames allocate nothing.
class SdlDrawList {
public:
  void clear() { commands_.clear(); }
  void add(const SdlDrawCommand& command) { commands_.push_back(command); }
  void reserve(size_t moves) { commands_.reserve(moves); }
  size_t size() const { return commands_.size(); }
  const SdlDrawCommand& operator[](size_t i) const { return commands_[i]; }
  // The first move in which the two lists differ; the shorter list's size when one begins the other.
  size_t firstDifference(const SdlDrawList& other) const;
  bool sameAs(const SdlDrawList& other) const {
    return size() == other.size() && firstDifference(other) == size();
  }
  void swap(SdlDrawList& other) { commands_.swap(other.commands_); }
  // How many moves this list ends with that `other` ends with too.
  size_t commonEndWith(const SdlDrawList& other) const { return commonEnd(other, 0); }
  // The rectangles whose pixels can differ between this frame and `last`, from move `from` on:
  // where the moves that changed were and are now, a few rectangles rather than one around all
  // (a breathing pet and a drifting mote of dust far from it stay two small areas). Moves both lists
  // end with count as unchanged even when a move came or went before them.
  void changedAreas(const SdlDrawList& last, size_t from, int outputWidth, int outputHeight,
                    std::vector<SDL_Rect>& areas) const;

  // Most rectangles a frame is redrawn in; more are merged, the pair that grows least first.
  static constexpr size_t kMostAreas = 6;

private:
  size_t commonEnd(const SdlDrawList& other, size_t from) const;

  std::vector<SdlDrawCommand> commands_;
};

// Adds `r` to `areas`, merged with those it overlaps or nearly touches, keeping at most
// SdlDrawList::kMostAreas.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect r);

}  // namespace engine
