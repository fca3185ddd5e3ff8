#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Loading.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/PluginScenes.h"
#include "game/scenes/UiParts.h"

namespace game::scenes {

void buildStartScene(engine::World& world) {
  Loading& loading = world.createObject("Loading").addComponent<Loading>();

  engine::GameObject& canvas = uiCanvas(world, "Canvas", 0);
  engine::GameObject& spinner = uiElement(world, "CircleLoading", canvas.transform(), {0, 0}, {240, 240});
  spinner.addComponent<engine::Image>().setSprite("ui/spinner");
  engine::GameObject& start = uiElement(world, "ButtonClick", canvas.transform(), {0, -520}, {560, 200});
  start.addComponent<engine::Image>().setSprite("ui/start_button");
  start.addComponent<engine::Button>().addClick(loading, "ClickButton");
  uiLabel(world, "Text", start.transform(), {0, 0}, {560, 200}, "Play", 72);

  loading.CircleLoading = &spinner;
  loading.ButtonClick = &start;
  buildAdsObject(world);
}

}  // namespace game::scenes
