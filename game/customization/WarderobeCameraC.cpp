#include "game/customization/WarderobeCameraC.h"

#include "engine/animation/Animator.h"

namespace game {

// Asking for the view already shown would start its move again from the beginning.
void WarderobeCameraC::view(const char* state) {
  if (Camera && Camera->currentStateName(0) != state) Camera->Play(state);
}

void WarderobeCameraC::Kose() { view("kose"); }
void WarderobeCameraC::Oci() { view("oci"); }
void WarderobeCameraC::Normal() { view("iddle"); }

}  // namespace game
