#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps a head turned to face `target` (the makeup scene's mirror or brush).
class Rotateheadsminka : public engine::Component {
public:
  engine::Transform* target = nullptr;

  void onLateUpdate() override;
};

}  // namespace game
