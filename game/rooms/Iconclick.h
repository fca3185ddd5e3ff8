#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// The press animation of a HUD icon. Outside the living room an icon only shows that it was
// pressed and stays that way until the next press.
class Iconclick : public engine::Component {
public:
  engine::Animator* anima = nullptr;

  void Klik();
  void Klik1();
  void Klik2();
  // Back to the rest state a moment after a press.
  engine::Routine Wait2();

  ENGINE_OPERATIONS(Iconclick, ENGINE_OP(Klik), ENGINE_OP(Klik1), ENGINE_OP(Klik2))

private:
  void pressWith(const char* state);
};

}  // namespace game
