#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::scenes {

// Places the active children of its UI element in centred rows of at most `perRow` cells,
// top row first, every late update: a level can unlock one item or six, and both must sit
// in the middle of the splash. Every cell takes the size of the first child.
class IconGrid : public engine::Component {
public:
  IconGrid(int perRow, engine::Vec2 gap) : perRow_(perRow < 1 ? 1 : perRow), gap_(gap) {}

  void layout();
  void onLateUpdate() override { layout(); }

private:
  int perRow_;
  engine::Vec2 gap_;
};

}  // namespace game::scenes
