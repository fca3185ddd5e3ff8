#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The box of a UI element, laid out inside its parent's box. Anchors (0..1 of the parent's
// box) pick the reference point and how much of the parent's size the element takes; the
// size delta adds to that; the pivot (0..1 of the own box) is the point the transform's local
// position places. The transform stays the truth for where the element is, so moving it
// moves the box; changing anchors, pivot or size keeps the anchored position of this element
// and of every element inside it, the way a resized screen keeps corner buttons in corners.
//
// Units are the canvas's (the reference resolution); world positions under a canvas are
// screen pixels, origin bottom-left, y up.
class RectTransform : public Component {
public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMin(Vec2 anchor);
  void setAnchorMax(Vec2 anchor);
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 size);

  // The pivot's offset from the point the anchors give, in the parent's units.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // The own box in own units, relative to the pivot.
  Rect rect() const;
  // The box on the screen in pixels (the bounds, should the element be rotated).
  Rect screenRect() const;
  bool contains(Vec2 screenPoint) const;
  // A screen point in the own units, relative to the pivot.
  Vec2 screenToLocal(Vec2 screenPoint) const;

  // The box of the parent object, if it has one.
  RectTransform* parentRect() const;
  // The nearest canvas at or above this element.
  Canvas* canvas() const;

private:
  // Where the anchors put the pivot before the anchored position is added, in the parent's
  // local space (relative to the parent's pivot).
  Vec2 anchorReference() const;
  void placePivotAt(Vec2 parentLocal);
  // Applies a change of anchors, pivot or size, keeping every anchored position in this
  // subtree.
  void reshape(const std::function<void()>& change);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
