#include "engine/core/World.h"
#include "game/core/MainScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LightsSettingsScenes.h"
#include "game/base/MainSceneContext.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/MainSceneRoomParts.h"
#include "game/scenes/PluginScenes.h"
#include "game/base/UiParts.h"

namespace game::scenes {

// The bootstrap object comes first, so its managers start before the rest of the scene is
// born and, should the start fail, the rest never runs.
void buildMainScene(engine::World& world) {
  engine::GameObject& bootstrap = world.createObject("Managers");
  addManagers(bootstrap);
  world.createObject("MainScene").addComponent<MainScene>();
  engine::GameObject& hud = uiCanvas(world, "HudCanvas", 0);
  engine::GameObject& character = world.createObject("Character");
  MainSceneContext ctx{world, bootstrap, hud, character};
  buildCharacter(ctx);
  buildRooms(ctx);
  buildTalkBack(ctx);
  buildNeedsHud(ctx);
  buildBedroomLights(ctx);
  buildSettings(ctx);
  buildGift(ctx);
  buildStartupErrorPanel(world);
  tuneNeeds(ctx);
  buildEconomy(ctx);
  wireRoomsToEconomy(ctx);
  buildNotifications(world);
}

}  // namespace game::scenes
