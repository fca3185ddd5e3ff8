/*
 * Adds the needs row and the arrangement controls to the main scene's HUD canvas. Each need's
 * manager on the bootstrap object is passed as a NeedMeter and receives pointers to its own bar
 * and caption. The ArrangementManager then gets the switch button and two panels that start
 * hidden. The managers must already be on the bootstrap object, because their look-ups are
 * dereferenced without a check.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/customization/ArrangementManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/MainSceneContext.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/UiParts.h"

namespace game::scenes {
namespace {

constexpr engine::Vec2 kBarSize{200, 36};
constexpr engine::Vec2 kCaptionSize{200, 48};

// One need's bar with its caption below it, in the row across the top of the screen.
void meterDisplay(engine::World& world, engine::Transform& hud, NeedMeter& meter, const char* name, float x) {
  // The prefix keeps object names apart: "Play" gives "PlaySlider" and "PlayPercentageText".
  const std::string prefix(name);
  meter.slid = &uiBar(world, prefix + "Slider", hud, {x, 860}, kBarSize, 0, 100);
  meter.percentageText = &uiLabel(world, prefix + "PercentageText", hud, {x, 810}, kCaptionSize, "", 36);
}

engine::GameObject& hiddenPanel(engine::World& world, engine::Transform& hud, const char* name) {
  engine::GameObject& panel = uiElement(world, name, hud, {0, 0}, {900, 700});
  panel.addComponent<engine::Image>();
  panel.setActive(false);
  return panel;
}

}  // namespace

void buildNeedsHud(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  engine::Transform& hud = ctx.hudCanvas.transform();
  engine::GameObject& bootstrap = ctx.bootstrap;
  // Centres lie 260 apart and bars are 200 wide, which leaves gaps of 60; the outer edges reach
  // 490 of the 540 units on either side of the middle.
  meterDisplay(world, hud, *bootstrap.getComponent<PlayManager>(), "Play", -390);
  meterDisplay(world, hud, *bootstrap.getComponent<EatManager>(), "Eat", -130);
  meterDisplay(world, hud, *bootstrap.getComponent<WCManager>(), "Wc", 130);
  meterDisplay(world, hud, *bootstrap.getComponent<SleepManager>(), "Sleep", 390);

  auto& arrangement = *bootstrap.getComponent<ArrangementManager>();
  engine::GameObject& lightSwitch = uiElement(world, "Prekidac", hud, {420, -560}, {160, 160});
  lightSwitch.addComponent<engine::Image>().setSprite("props/switch_button");
  lightSwitch.addComponent<engine::Button>();
  arrangement.prekidac = &lightSwitch;
  arrangement.Speeduppanel = &hiddenPanel(world, hud, "Speeduppanel");
  arrangement.ThanksForWatching = &hiddenPanel(world, hud, "ThanksForWatching");
}

}  // namespace game::scenes
