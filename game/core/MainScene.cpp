#include "game/core/MainScene.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace game {

void MainScene::LoadLevel(int id) { world().loadScene(id); }

// The development window keeps whatever shape the developer gave it.
void MainScene::onCreate() {
  if (!engine::Application::isDevelopmentEnvironment())
    engine::Application::setOrientation(engine::Orientation::Portrait);
}

}  // namespace game
