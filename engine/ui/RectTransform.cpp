/*
 * Works out an element's box from its anchors, pivot, size delta and parent box, while the
 * transform alone holds the position. Nothing is cached: rect() and anchorReference() climb the
 * parent boxes on each call. Changes of anchors, pivot or size go through reshape, which notes the
 * anchored positions, applies the change and moves the boxes whose reference point shifted.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::setAnchorMin(Vec2 anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(Vec2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

// With a parentless box 100 wide, going from pivot 0.5 to 0 leaves the local position alone, so
// the left edge moves from -50 to 0 relative to it.
void RectTransform::setPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  reshape([&] { pivot_ = pivot; });
}

void RectTransform::setSizeDelta(Vec2 size) {
  if (size == sizeDelta_) return;
  reshape([&] { sizeDelta_ = size; });
}

Vec2 RectTransform::anchoredPosition() const {
  Vec3 local = transform().localPosition();
  return Vec2{local.x, local.y} - anchorReference();
}

void RectTransform::setAnchoredPosition(Vec2 position) { placePivotAt(anchorReference() + position); }

// With a parent 400 wide, anchors 0.25 to 0.75 and size delta 20, the width is 400 * 0.5 + 20 =
// 220; a pivot of 0.5 puts x at -110. Without a parent box the size delta is the whole size.
Rect RectTransform::rect() const {
  RectTransform* parent = parentRect();
  Vec2 parentSize = parent ? parent->rect().size() : Vec2{};
  float width = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float height = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * width, -pivot_.y * height, width, height};
}

Rect RectTransform::screenRect() const {
  Rect local = rect();
  std::array<Vec3, 4> corners{Vec3{local.xMin(), local.yMin(), 0}, Vec3{local.xMax(), local.yMin(), 0},
                              Vec3{local.xMin(), local.yMax(), 0}, Vec3{local.xMax(), local.yMax(), 0}};
  Vec3 first = transform().transformPoint(corners[0]);
  // The bounds start from a real corner; starting from zero would stretch them to the screen's
  // origin.
  Vec2 lo{first.x, first.y}, hi = lo;
  for (Vec3 corner : corners) {
    Vec3 p = transform().transformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Tests in local space, so a rotated element is hit on its true shape rather than its screen
// bounds.
bool RectTransform::contains(Vec2 screenPoint) const { return rect().contains(screenToLocal(screenPoint)); }

Vec2 RectTransform::screenToLocal(Vec2 screenPoint) const {
  Vec3 local = transform().inverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  return {local.x, local.y};
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>()) return c;
  return nullptr;
}

// The pivot picks a point between the anchors. In a parent area from x -200 to 200, anchors 0 and
// 1 with pivot 0.25 give -200 + 400 * 0.25 = -100. Without a parent box it is zero, so the
// anchored position equals the local one.
Vec2 RectTransform::anchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {};
  Rect area = parent->rect();
  return {area.x + area.width * cs::lerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
          area.y + area.height * cs::lerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void RectTransform::placePivotAt(Vec2 parentLocal) {
  Vec3 local = transform().localPosition();
  transform().setLocalPosition({parentLocal.x, parentLocal.y, local.z});
}

void RectTransform::reshape(const std::function<void()>& change) {
  struct Kept {
    RectTransform* box;
    Vec2 anchored;
    Vec2 reference;
  };
  std::vector<Kept> kept;
  // Everything must be recorded before the change, because references are computed from the
  // current boxes and the old ones cannot be recovered later. For a centred parent growing from
  // 100 to 200 wide, a child anchored to its right edge has its reference go from 50 to 100;
  // anchored at -10, it moves from 40 to 90.
  for (RectTransform* box : gameObject().getComponentsInChildren<RectTransform>(true))
    kept.push_back({box, box->anchoredPosition(), box->anchorReference()});
  change();
  // Sizes never depend on positions, so every box is final here; only the moved references
  // are touched, which leaves the others bit for bit as they were.
  for (const Kept& k : kept) {
    Vec2 reference = k.box->anchorReference();
    if (reference != k.reference) k.box->placePivotAt(reference + k.anchored);
  }
}

}  // namespace engine
