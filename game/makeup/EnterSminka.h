#pragma once
#include "game/makeup/SminkaTarget.h"

namespace engine {
class Animator;
}

namespace game {

// An eyelid: takes eye shadow, and closes its eye when pressed.
class EnterSminka : public SminkaTarget {
public:
  static constexpr const char* kLeftLid = "sminkal";
  engine::Animator* Karakter = nullptr;

  void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace game
