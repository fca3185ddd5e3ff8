#pragma once
#include "engine/core/Component.h"

namespace game {

// The tail: a surprised hop and a look round ("Rep").
class Rep : public engine::Component {
public:
  void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace game
