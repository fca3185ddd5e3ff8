/*
 * Lays children out in one row: it sums their widths and the gaps, turns the spare width into a
 * start offset or wider cells, then places each child by its pivot. The children's sizes are read
 * but not changed.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::layout() {
  auto* own = gameObject().getComponent<RectTransform>();
  std::vector<RectTransform*> children = laidOutChildren();
  // The empty check also protects the unsigned size() - 1 below from wrapping round.
  if (!own || children.empty()) return;

  Rect area = own->rect();
  float rowWidth = spacing_ * float(children.size() - 1);
  for (RectTransform* child : children) rowWidth += child->sizeDelta().x;
  float spare = area.width - padding_.left - padding_.right - rowWidth;
  float alongRow = horizontalAlignment(alignment_);
  // With width 400, side paddings 10, two children 100 wide and spacing 20, the spare is 160, so
  // each cell gains 80; at an alignment factor of 0.5 the children start at 50 and 250.
  float cellExtra = forceExpandWidth_ && spare > 0 ? spare / float(children.size()) : 0;
  // A row that overflows starts at the left padding whatever the alignment.
  float x = padding_.left + (spare > 0 && !forceExpandWidth_ ? spare * alongRow : 0);

  float innerHeight = area.height - padding_.top - padding_.bottom;
  for (RectTransform* child : children) {
    Vec2 size = child->sizeDelta();
    float left = x + cellExtra * alongRow;
    float top = padding_.top + (innerHeight - size.y) * verticalAlignmentFromTop(alignment_);
    // Anchoring to a single point makes the child's size equal its size delta, which is what the
    // row was measured with. This may move the child, so the position is set afterwards.
    child->setAnchors({0, 1}, {0, 1});
    Vec2 pivot = child->pivot();
    Vec3 local = child->transform().localPosition();
    // The top offset runs downwards while y runs up, so it is subtracted from yMax, and the
    // pivot's distance from the child's top is 1 - pivot.y.
    child->transform().setLocalPosition(
        {area.xMin() + left + size.x * pivot.x, area.yMax() - top - size.y * (1 - pivot.y), local.z});
    x += size.x + cellExtra + spacing_;
  }
}

std::vector<RectTransform*> HorizontalLayoutGroup::laidOutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    if (auto* box = object.getComponent<RectTransform>()) out.push_back(box);
  }
  return out;
}

}  // namespace engine
