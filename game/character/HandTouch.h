#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A hand: the pet giggles and squirms ("Head Touch2"); with every need empty it slumps after.
// In the living room it then scratches the screen a moment later (the overlay `Grebe`).
class HandTouch : public engine::Component {
public:
  engine::GameObject* Grebe = nullptr;
  bool prva = false;
  bool druga = false;

  static constexpr float kScratchDelay = 2.0f;

  void onEnable() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  engine::Routine GrebeStart(float time);

private:
  static bool ignored();
};

}  // namespace game
