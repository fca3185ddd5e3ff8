#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle: corner (x, y) with the smallest coordinates, then its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {xMax(), yMax()}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Half-open, so a point on the edge two neighbours share belongs to one of them only.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  // The area both share; empty (zero size) when they do not meet.
  constexpr Rect intersection(const Rect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    const float right = std::min(xMax(), o.xMax()), bottom = std::min(yMax(), o.yMax());
    return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
