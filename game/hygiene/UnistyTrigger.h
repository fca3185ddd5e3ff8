#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// One bubble of the foam on the pet. The soap lathers it (the first time in a run it counts
// towards the shower's pay-out), a water drop rinses it a moment later and freshens the pet, and
// a tap on it makes the pet shake all the foam off.
class UnistyTrigger : public engine::Component {
public:
  static constexpr int kRinseWc = 2;

  bool OnObject = false;
  engine::Animator* Soap1 = nullptr;
  engine::GameObject* Soap11 = nullptr;

  void DestroyNaUdarac();
  engine::Routine Proveri();
  engine::Routine Destroy();
  engine::Routine Brojac();

  void onTriggerEnter(engine::Collider& other) override;
  void onPointerUp(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(UnistyTrigger, ENGINE_OP(DestroyNaUdarac))
};

}  // namespace game
