#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// On the scratch overlay: a tap wipes the scratches away.
class NovoGrebanje : public engine::Component {
public:
  engine::GameObject* Grebe = nullptr;

  void GrebeDestroy();

  ENGINE_OPERATIONS(NovoGrebanje, ENGINE_OP(GrebeDestroy))
};

}  // namespace game
