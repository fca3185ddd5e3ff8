/*
 * Hands the plugin bridge to Ads and gives the world an index, a name and a builder function for
 * each scene. The builders are only passed on here, not called.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/colorswitch/ColorSwitchScene.h"
#include "game/minigames/dropthebox/DropTheBoxScene.h"
#include "game/minigames/numbershooter/NumberShooterScene.h"
#include "game/minigames/towerjump/TowerJumpScene.h"
#include "game/minigames/whackamole/WhackAMoleScene.h"
#include "game/makeup/MakeupScene.h"
#include "game/plugin/Ads.h"

namespace game::scenes {

void registerGameScenes(engine::World& world, engine::PluginBridge* plugin) {
  // The pointer is passed on even when it is null, the default.
  Ads::setBridge(plugin);
  world.registerScene(kStartSceneIndex, kStartSceneName, buildStartScene);
  world.registerScene(kMainSceneIndex, kMainSceneName, buildMainScene);
  // The mini-games' indices come from GameMiniMAnager and the others from the k...SceneIndex
  // constants, so a new index has to be checked against both.
  world.registerScene(GameMiniMAnager::kColorSwitchScene, "ColorSwitch", buildColorSwitchScene);
  world.registerScene(GameMiniMAnager::kNumberShooterScene, "NumberShooter", buildNumberShooterScene);
  world.registerScene(GameMiniMAnager::kDropTheBoxScene, "DropTheBox", buildDropTheBoxScene);
  world.registerScene(GameMiniMAnager::kTowerJumpScene, "TowerJump", buildTowerJumpScene);
  world.registerScene(GameMiniMAnager::kWhackAMoleScene, "WhackAMole", buildWhackAMoleScene);
  world.registerScene(kTeethSceneIndex, kTeethSceneName, buildTeethScene);
  world.registerScene(kMakeupSceneIndex, kMakeupSceneName, game::buildMakeupScene);
}

}  // namespace game::scenes
