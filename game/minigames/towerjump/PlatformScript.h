#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A platform of the tower jump: it slides from its side of the screen to the middle, at a
// speed drawn when it appears, and stops there or where the figure lands on it.
class PlatformScript : public engine::Component {
public:
  engine::Vec3 targetPos{};
  float speed = 0;
  bool gotToCenter = false;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace game
