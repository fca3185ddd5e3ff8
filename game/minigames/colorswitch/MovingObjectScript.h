#pragma once
#include "engine/core/Component.h"

namespace game {

// A car: each time it is shown it starts at the top of its line and runs down to the switch.
class MovingObjectScript : public engine::Component {
public:
  static constexpr float kStartHeight = 1550;  // UI units above the switch

  void onEnable() override;
  void onUpdate() override;
};

}  // namespace game
