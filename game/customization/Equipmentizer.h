#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Sits on a piece of clothing drawn as a puppet of its own and binds that puppet's bones to
// the pet's bones of the same names, once, so the piece moves with every animation.
class Equipmentizer : public engine::Component {
public:
  // The object with the pet's puppet.
  engine::GameObject* target = nullptr;

  void onStart() override;
};

}  // namespace game
