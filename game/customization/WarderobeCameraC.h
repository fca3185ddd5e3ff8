#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

// The wardrobe's three views: the hair, the eyes and the whole pet.
class WarderobeCameraC : public engine::Component {
public:
  engine::Animator* Camera = nullptr;

  void Kose();
  void Oci();
  void Normal();

  ENGINE_OPERATIONS(WarderobeCameraC, ENGINE_OP(Kose), ENGINE_OP(Oci), ENGINE_OP(Normal))

private:
  void view(const char* state);
};

}  // namespace game
