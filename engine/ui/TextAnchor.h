#pragma once

namespace engine {

// Where content sits in a box: three rows (upper, middle, lower) of three columns.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float horizontalAlignment(TextAnchor a) { return float(int(a) % 3) / 2; }
// 0 top, 0.5 middle, 1 bottom (measured downward from the top edge).
constexpr float verticalAlignmentFromTop(TextAnchor a) { return float(int(a) / 3) / 2; }

}  // namespace engine
