#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"

namespace game::scenes {

void registerGameScenes(engine::World& world, engine::PluginBridge* plugin) {
  world.registerScene(kStartSceneIndex, kStartSceneName, [plugin](engine::World& w) { buildStartScene(w, plugin); });
  world.registerScene(kMainSceneIndex, kMainSceneName, buildMainScene);
}

}  // namespace game::scenes
