/*
 * Builds a block of rows around the parent's centre from the active children that have a
 * RectTransform, and recomputes every position on each pass.
 */
#include "game/base/IconGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game::scenes {

void IconGrid::layout() {
  std::vector<engine::RectTransform*> cells;
  for (engine::Transform* child : transform().children())
    if (child->gameObject().activeSelf())
      if (auto* box = child->gameObject().getComponent<engine::RectTransform>()) cells.push_back(box);
  if (cells.empty()) return;

  const engine::Vec2 cell = cells.front()->sizeDelta();
  const int count = int(cells.size());
  // Rounds up: 7 cells at 3 per row need 3 rows.
  const int rows = (count + perRow_ - 1) / perRow_;
  const float blockHeight = float(rows) * cell.y + float(rows - 1) * gap_.y;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow_;
    // The last row may be short, here 7 - 6 = 1 cell, and is centred by its own width.
    const int inRow = std::min(perRow_, count - row * perRow_);
    const float rowWidth = float(inRow) * cell.x + float(inRow - 1) * gap_.x;
    // Two cells 100 wide with a gap of 20 make a row of 220, so their centres land at -60 and 60.
    const float x = -rowWidth / 2 + cell.x / 2 + float(i % perRow_) * (cell.x + gap_.x);
    const float y = blockHeight / 2 - cell.y / 2 - float(row) * (cell.y + gap_.y);
    engine::RectTransform& box = *cells[size_t(i)];
    // Central anchors and pivot make x and y the distance from the parent's centre to the cell's
    // centre.
    box.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box.setPivot({0.5f, 0.5f});
    box.setAnchoredPosition({x, y});
  }
}

}  // namespace game::scenes
