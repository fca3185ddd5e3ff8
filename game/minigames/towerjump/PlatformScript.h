#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A platform of the tower jump: it slides from its side of the screen to the middle, at a
// speed drawn when it is placed, and stops there or where the figure lands on it.
class PlatformScript : public engine::Component {
public:
  engine::Vec3 targetPos{};
  float speed = 0;
  bool gotToCenter = false;

  // Placed at the start of its slide (a new platform or one taken from below the view).
  void begin();
  void onUpdate() override;
};

}  // namespace game
