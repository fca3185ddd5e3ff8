#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MainSceneErrorPanel.h"
#include "game/base/UiParts.h"

namespace game::scenes {

// A canvas of its own above everything, so it can stay up while the rest of the house is off.
void buildStartupErrorPanel(engine::World& world) {
  engine::GameObject& panel = uiCanvas(world, "StartupErrorPanel", 100);
  engine::GameObject& card = uiElement(world, "Card", panel.transform(), {0, 0}, {960, 900});
  card.addComponent<engine::Image>().setColor({1, 1, 1, 1});
  engine::Text& message = uiLabel(world, "Message", panel.transform(), {0, 0}, {880, 820}, "", 44);
  message.setColor({0.6f, 0.1f, 0.1f, 1});
  panel.setActive(false);
}

}  // namespace game::scenes
