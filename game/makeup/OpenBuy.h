#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The lock over a brush: pressing it offers that brush for sale.
class OpenBuy : public engine::Component {
public:
  int32_t Broj = 0;

  void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace game
