#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlPicture.h"
#include "engine/render/ScreenQuad.h"
#include "engine/resources/Color.h"

namespace engine {

// A part of a quad in its own 0..1 coordinates: u across from the left, v down from the top.
struct QuadPart {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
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

  // Whether the two moves put the same pixels down: the same picture, tint and source, placed
  // to the same half pixel and turned to the same tenth of a degree.
  bool sameAs(const SdlDrawCommand& other) const;
};

// The moves of one frame, in order. Reused frame after frame, so steady frames allocate nothing.
class SdlDrawList {
public:
  void clear() { commands_.clear(); }
  void add(const SdlDrawCommand& command) { commands_.push_back(command); }
  size_t size() const { return commands_.size(); }
  const SdlDrawCommand& operator[](size_t i) const { return commands_[i]; }
  // The first move in which the two lists differ; the shorter list's size when one begins the other.
  size_t firstDifference(const SdlDrawList& other) const;
  bool sameAs(const SdlDrawList& other) const {
    return size() == other.size() && firstDifference(other) == size();
  }
  void swap(SdlDrawList& other) { commands_.swap(other.commands_); }
  // The pixels that differ between this frame and `last` from move `from` on: where the moves
  // that changed were and are now.
  SDL_Rect changedArea(const SdlDrawList& last, size_t from, int outputWidth, int outputHeight) const;

private:
  std::vector<SdlDrawCommand> commands_;
};

}  // namespace engine
