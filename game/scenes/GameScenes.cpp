#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/plugin/Ads.h"

namespace game::scenes {

void registerGameScenes(engine::World& world, engine::PluginBridge* plugin) {
  Ads::setBridge(plugin);
  world.registerScene(kStartSceneIndex, kStartSceneName, buildStartScene);
  world.registerScene(kMainSceneIndex, kMainSceneName, buildMainScene);
}

}  // namespace game::scenes
