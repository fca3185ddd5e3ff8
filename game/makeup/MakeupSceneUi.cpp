/*
 * Lays out the makeup scene's canvas: the category row, the coin counter, the way back and the buy
 * panel. Buttons are bound to their targets by operation name, and the labels and panels that the
 * manager or the selector must reach later are handed over as pointers. Both of those objects must
 * therefore exist before buildMakeupUi runs.
 */
#include "game/makeup/MakeupSceneUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/makeup/Gotomain.h"
#include "game/makeup/SminkaSelect.h"
#include "game/makeup/SminkanjeManager.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using scenes::uiElement;
using scenes::uiLabel;

constexpr Vec2 kIcon{170, 170};

// Every button here goes through this helper, so each one has an Image and the click sound.
engine::Button& pictureButton(engine::World& world, std::string name, engine::Transform& parent, Vec2 at, Vec2 size,
                              const char* picture) {
  GameObject& object = uiElement(world, std::move(name), parent, at, size);
  auto& image = object.addComponent<engine::Image>();
  image.setSprite(picture);
  image.setPreserveAspect(true);
  auto& button = object.addComponent<engine::Button>();
  scenes::addClickSound(button);
  return button;
}

// Returns the text it was given, so a label can be styled and its address stored in one
// expression.
engine::Text& ink(engine::Text& text) {
  text.setColor(scenes::kHudInk);
  text.setBold(true);
  return text;
}

engine::Button& wordButton(engine::World& world, const char* name, engine::Transform& parent, Vec2 at, const char* words) {
  engine::Button& button = pictureButton(world, name, parent, at, {340, 130}, "ui/button");
  // The plate must fill the full 340 by 130 instead of keeping its picture's proportions. The
  // Image is sure to be there, because pictureButton has just added it.
  button.gameObject().getComponent<engine::Image>()->setPreserveAspect(false);
  ink(uiLabel(world, "Label", button.gameObject().transform(), {0, 4}, {320, 110}, words, 40));
  return button;
}

// A category shows its palette and refreshes its locks together.
void buildCategories(engine::World& world, engine::Transform& canvas, SminkanjeManager& shop, SminkaSelect& select) {
  GameObject& row = uiElement(world, "Dugmici", canvas, {0, 700}, {700, 200});
  struct Category {
    const char* name;
    const char* picture;
    const char* show;
    const char* check;
  };
  // The last two strings are operation names, on select and shop in that order. They are plain
  // text, so renaming an operation means changing it here as well.
  const Category categories[] = {{"LipstickButton", "makeup/icon_lipstick", "gotousta", "CheckStatesKarmin"},
                                 {"ShadowButton", "makeup/icon_shadow", "gotosminkaoci", "CheckStatesSenka"},
                                 {"BlushButton", "makeup/icon_blush", "gotoobrazi", "CheckStatesRumenilo"}};
  // The icons sit at x = -220, 0 and 220; at 170 wide they leave gaps of 50 and stay within the
  // row's 700.
  float x = -220;
  for (const Category& category : categories) {
    engine::Button& button = pictureButton(world, category.name, row.transform(), {x, 0}, kIcon, category.picture);
    button.addClick(select, category.show);
    button.addClick(shop, category.check);
    x += 220;
  }
  select.Dugmici = &row;
}

void buildBuyPanel(engine::World& world, engine::Transform& canvas, SminkanjeManager& shop) {
  GameObject& panel = uiElement(world, "BuyPanel", canvas, {0, 0}, {860, 760});
  panel.addComponent<engine::Image>().setSprite("ui/panel");
  engine::Transform& box = panel.transform();
  ink(uiLabel(world, "BuyTitle", box, {0, 260}, {760, 100}, "Unlock this brush?", 52));
  scenes::uiPicture(world, "PriceCoin", box, {-90, 120}, {100, 100}, "ui/coin");
  // The label starts empty, and the shop keeps the pointer to it.
  shop.CenaTeks = &ink(uiLabel(world, "CenaTeks", box, {50, 120}, {200, 100}, "", 60));
  wordButton(world, "BuyForCoins", box, {0, -30}, "Buy").addClick(shop, "BuyForCoins");
  wordButton(world, "GledajVideo", box, {0, -190}, "Watch a break").addClick(shop, "GledajVideo");
  pictureButton(world, "UgasiPanel", box, {360, 320}, {110, 110}, "ui/close_x").addClick(shop, "UgasiPanel");
  // The panel starts hidden once its contents are built; the shop's pointer below gives it access
  // to show the panel.
  panel.setActive(false);
  shop.BuyPanel = &panel;
}

}  // namespace

void buildMakeupUi(engine::World& world, SminkanjeManager& shop, SminkaSelect& select) {
  GameObject& canvas = scenes::uiCanvas(world, "MakeupCanvas", 0);
  buildCategories(world, canvas.transform(), shop, select);
  GameObject& coins = uiElement(world, "Coins", canvas.transform(), {340, 860}, {320, 120});
  coins.addComponent<engine::Image>().setSprite("ui/button");
  scenes::uiPicture(world, "Coin", coins.transform(), {-110, 0}, {96, 96}, "ui/coin");
  shop.PareMainText = &ink(uiLabel(world, "PareMainText", coins.transform(), {40, 2}, {200, 100}, "", 52));
  // The canvas carries this component only to give the back arrow a target for its click.
  auto& back = canvas.addComponent<Gotomain>();
  pictureButton(world, "GotoMain", canvas.transform(), {-430, 860}, {140, 140}, "props/arrow_left").addClick(back, "GotoMain");
  buildBuyPanel(world, canvas.transform(), shop);
}

}  // namespace game
