#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/ArrangementView.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/base/RoomView.h"
#include "game/base/HudStyle.h"
#include "game/base/MainSceneContext.h"
#include "game/needs/MainSceneHud.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::Vec2;

// Each need has a cell of the second HUD row, over the room button of the same need: its
// icon, then its bar with the percentage on it. Offsets are from the cell's centre.
constexpr float kMeterRowY = 752;
constexpr Vec2 kIconAt{-84, 0};
constexpr Vec2 kIconSize{88, 88};
constexpr Vec2 kBarAt{36, 0};
constexpr Vec2 kBarSize{168, 46};
constexpr Vec2 kFillShare{296.f / 320, 36.f / 60};  // the fill's place in the frame art
constexpr int kCaptionSize = 30;

struct MeterLook {
  const char* name;
  const char* need;  // the word of its icon and fill pictures
  float x;
};

void meterDisplay(engine::World& world, engine::Transform& hud, NeedMeter& meter, const MeterLook& look) {
  const std::string prefix(look.name);
  const std::string need(look.need);
  const Vec2 cell{look.x, kMeterRowY};
  meter.slid = &uiBar(world, prefix + "Slider", hud, cell + kBarAt, kBarSize, 0, 100,
                      {"ui/bar_frame", "ui/bar_fill_" + need, kFillShare});
  uiPicture(world, prefix + "Icon", hud, cell + kIconAt, kIconSize, "ui/need_" + need);
  engine::Text& caption = uiLabel(world, prefix + "PercentageText", hud, cell + kBarAt, kBarSize, "", kCaptionSize);
  caption.setBold(true);
  caption.setColor(kHudInk);
  meter.percentageText = &caption;
}

engine::GameObject& hiddenPanel(engine::World& world, engine::Transform& hud, const char* name) {
  engine::GameObject& panel = uiElement(world, name, hud, {0, 0}, {900, 700});
  panel.addComponent<engine::Image>().setSprite("ui/panel");
  panel.setActive(false);
  return panel;
}

}  // namespace

void buildNeedsHud(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  engine::Transform& hud = ctx.hudCanvas.transform();
  engine::GameObject& bootstrap = ctx.bootstrap;
  meterDisplay(world, hud, *bootstrap.getComponent<PlayManager>(), {"Play", "play", -390});
  meterDisplay(world, hud, *bootstrap.getComponent<EatManager>(), {"Eat", "eat", -130});
  meterDisplay(world, hud, *bootstrap.getComponent<WCManager>(), {"Wc", "wc", 130});
  meterDisplay(world, hud, *bootstrap.getComponent<SleepManager>(), {"Sleep", "sleep", 390});

  // The light switch belongs to the bedroom: its layer shows and hides with the room, while
  // the sleep meter shows and hides the switch itself.
  auto& arrangement = *bootstrap.getComponent<ArrangementView>();
  engine::GameObject& bedroomLayer = uiCanvas(world, "BedroomSwitchCanvas", 0);
  if (auto* room = bootstrap.getComponent<RoomView>(); room && room->BedRoom)
    bedroomLayer.transform().setParent(&room->BedRoom->transform());
  engine::GameObject& lightSwitch =
      uiElement(world, "Prekidac", bedroomLayer.transform(), {420, -560}, {160, 160});
  lightSwitch.addComponent<engine::Image>().setSprite("props/switch_button");
  lightSwitch.addComponent<engine::Button>();
  arrangement.prekidac = &lightSwitch;
  arrangement.Speeduppanel = &hiddenPanel(world, hud, "Speeduppanel");
  arrangement.ThanksForWatching = &hiddenPanel(world, hud, "ThanksForWatching");
}

}  // namespace game::scenes
