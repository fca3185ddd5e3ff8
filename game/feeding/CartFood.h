#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A bought copy: it drops from its shelf slot into the cart, shrinking to fit, and lies there
// until the cart is emptied.
class CartFood : public engine::Component {
public:
  static constexpr float kDropSeconds = 0.45f;

  // Where in the cart it lands (world), and its scale there.
  engine::Vec3 target{};
  float landedScale = 0.5f;

  void onStart() override;
  void onUpdate() override;
  bool landed() const { return elapsed_ >= kDropSeconds; }

private:
  engine::Vec3 from_{};
  float elapsed_ = 0;
};

}  // namespace game
