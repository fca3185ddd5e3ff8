#pragma once
#include "engine/animation/StateHook.h"

namespace engine {
class GameObject;
}

namespace game {

// Says hello when the state that carries it begins: the sound player on `tmp` plays PlayAnim_1.
class PlayHii : public engine::StateHook {
public:
  engine::GameObject* tmp = nullptr;

  void onStateEnter(engine::Animator& animator, int layer) override;

  // Registers the pet's state hooks by name; call before any animator gets the pet's controller.
  static void registerHooks();
};

}  // namespace game
