#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

class HeadTouch;

// An eye: that eye squeezes shut ("desno oko" for the object named "d", else "levo oko").
// A sleeping pet's eyes are shut, so a touch there is a touch on its head (`head`), which
// keeps it asleep instead of playing an awake flinch.
class OciUdarac : public engine::Component {
public:
  engine::Animator* Karakter = nullptr;
  HeadTouch* head = nullptr;

  void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace game
