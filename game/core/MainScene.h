#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps the house portrait and lets scene controls change the scene.
class MainScene : public engine::Component {
public:
  // Replaces the current scene with the one of build index id.
  void LoadLevel(int id);

  void onCreate() override;

  ENGINE_OPERATIONS(MainScene, ENGINE_OP(LoadLevel))
};

}  // namespace game
