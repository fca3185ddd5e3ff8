/*
 * Builds the on-screen parts of arrangement mode in code and hands them to ArrangementManager as
 * plain pointers. buildArrangementUi makes the item panel, wires the buttons, fills the sleep
 * offer's panels and loads the sounds. Buttons are tied to the manager by operation name, while
 * controls that already exist are taken from RoomManager or found in the world by name.
 * RoomManager's fields and the two sleep offer panels therefore have to be set before the call,
 * since they are read once and a missing panel gets no contents.
 */
#include "game/customization/ArrangementUi.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customization/ArrangementManager.h"
#include "game/rooms/RoomManager.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using scenes::uiElement;
using scenes::uiLabel;
using scenes::uiPicture;

constexpr int kPanelOrder = 7;  // over the arrangement and wardrobe layers
// Low on the screen, over the room buttons the mode hides, clear of the pieces.
constexpr Vec2 kPanelAt{0, -715};
// Centred at y -715 and 470 high, the panel reaches down to -950, just inside the -960 edge of a
// 1920 high canvas.
constexpr Vec2 kPanelSize{1000, 470};
constexpr Vec2 kArrowSize{150, 150};
constexpr Vec2 kWideButton{300, 120};

std::shared_ptr<engine::AudioClip> sound(const char* recipe) {
  // The recipe "next_item", for example, is read from sound/next_item.json under the asset root.
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (std::string(recipe) + ".json"));
}

engine::Button& pictureButton(engine::World& world, const char* name, engine::Transform& parent, Vec2 at, Vec2 size,
                              const char* picture) {
  GameObject& object = uiElement(world, name, parent, at, size);
  auto& image = object.addComponent<engine::Image>();
  image.setSprite(picture);
  image.setPreserveAspect(true);
  auto& button = object.addComponent<engine::Button>();
  scenes::addClickSound(button);
  return button;
}

// A wide button with words on it.
engine::Button& wordButton(engine::World& world, const char* name, engine::Transform& parent, Vec2 at,
                           const char* words) {
  GameObject& object = uiElement(world, name, parent, at, kWideButton);
  object.addComponent<engine::Image>().setSprite("ui/button");
  engine::Text& label = uiLabel(world, "Label", object.transform(), {0, 4}, kWideButton, words, 46);
  label.setColor(scenes::kHudInk);
  label.setBold(true);
  auto& button = object.addComponent<engine::Button>();
  scenes::addClickSound(button);
  return button;
}

engine::Text& ink(engine::Text& text) {
  text.setColor(scenes::kHudInk);
  text.setBold(true);
  return text;
}

// Title on top; the price and the unlock level between the arrows; buy or select below.
void buildItemPanel(engine::World& world, ArrangementManager& arrangement) {
  GameObject& canvas = scenes::uiCanvas(world, "ArrangementPanelCanvas", kPanelOrder);
  GameObject& panel = uiElement(world, "ArrangementPanel", canvas.transform(), kPanelAt, kPanelSize);
  panel.addComponent<engine::Image>().setSprite("ui/panel");
  engine::Transform& box = panel.transform();
  // Created without words; SetDisplayText fills in the title, the price and the unlock level.
  arrangement.itemTitle = &ink(uiLabel(world, "ItemTitle", box, {0, 150}, {760, 90}, "", 54));
  // The arrows span 315 to 465 on either side, inside the panel's half width of 500. The operation
  // names must match those ArrangementManager lists in ENGINE_OPERATIONS, so a renamed method has
  // to be changed here too.
  pictureButton(world, "PreviousItem", box, {-390, 20}, kArrowSize, "props/arrow_left")
      .addClick(arrangement, "CallPreviousItem");
  pictureButton(world, "NextItem", box, {390, 20}, kArrowSize, "props/arrow_right").addClick(arrangement, "CallNextItem");

  // The price covers x -240 to 0 and the unlock level 20 to 260, so both fit between the arrows'
  // inner edges at -315 and 315.
  GameObject& price = uiElement(world, "ItemPrice", box, {-120, 30}, {240, 110});
  uiPicture(world, "PriceCoin", price.transform(), {-80, 0}, {84, 84}, "ui/coin");
  arrangement.itemPriceText = &ink(uiLabel(world, "ItemPriceText", price.transform(), {40, 0}, {160, 90}, "", 50));

  GameObject& level = uiElement(world, "LevelUnlockDisplay", box, {140, 30}, {240, 110});
  uiPicture(world, "UnlockBadge", level.transform(), {-60, 0}, {100, 100}, "ui/level_badge");
  arrangement.itemUnlockLevelText =
      &ink(uiLabel(world, "ItemUnlockLevelText", level.transform(), {-60, 2}, {100, 80}, "", 42));
  engine::Text& levelWord = ink(uiLabel(world, "LevelWord", level.transform(), {50, 0}, {120, 80}, "Level", 34));
  levelWord.setAlignment(engine::TextAnchor::MiddleLeft);
  arrangement.levelUnlockDisplay = &level;
  // A child of the unlock display: SetDisplayText switches the lock alone, and BuyItem hides it
  // along with its parent.
  arrangement.lockImage = &uiPicture(world, "LockImage", level.transform(), {-100, 40}, {70, 70}, "ui/lock").gameObject();

  engine::Button& buy = wordButton(world, "BuyButton", box, {0, -135}, "Buy");
  buy.addClick(arrangement, "BuyItem");
  arrangement.buyButton = &buy.gameObject();
  // Takes the same place as Buy, so only one of the two should be on show; BuyItem swaps them
  // after a purchase.
  engine::Button& select = wordButton(world, "SelectButton", box, {0, -135}, "Select");
  select.addClick(arrangement, "SelectItem");
  arrangement.selectButton = &select.gameObject();
  panel.setActive(false);
  arrangement.arrangementPanel = &panel;
}

// The hammer knocks for a second before the mode opens; while the mode is on it leads back.
void wireButtons(engine::World& world, engine::GameObject& hudCanvas, ArrangementManager& arrangement,
                 RoomManager& room) {
  // Without the icon the three fields keep the values they had, and no entry button is wired.
  if (room.ArrangeIcon) {
    arrangement.enterArrangementButton = room.ArrangeIcon;
    arrangement.EnterArrang = room.ArrangeIcon->getComponent<engine::Button>();
    arrangement.ArangmentIcon = room.ArrangeIcon->getComponent<engine::Animator>();
  }
  engine::Button& exit = pictureButton(world, "ExitArrangement", hudCanvas.transform(), {-420, 560}, {150, 150},
                                       "ui/close_x");
  // The 0 arrives as isActive = false, so the cross leaves the mode.
  exit.addClick(arrangement, "ArrangementMode", 0);
  exit.gameObject().setActive(false);
  arrangement.exitArrangementButton = &exit.gameObject();
  // Shared with the room manager, not copies: hiding one of these in the mode hides the room's own
  // control.
  arrangement.playerUI = room.HUD;
  arrangement.EnterWardrobeMode = room.WarderobeIcon;
  arrangement.Open = room.Open;
  arrangement.Guitar = room.Guitar;
  arrangement.MiniGames = room.Play;
  arrangement.PushRecord = room.MicObject;
  arrangement.consolegame = room.konzola;
  arrangement.shower = room.Shower;
  if (engine::GameObject* settings = world.findAny("SetPopUp")) arrangement.SettingsPanel = settings;
  // One object serves twice: Sapun shows or hides the soap, sapunn switches its touch area.
  if (engine::GameObject* soap = world.findAny("Sapun")) {
    arrangement.Sapun = soap;
    arrangement.sapunn = soap->getComponent<engine::BoxCollider>();
  }
}

void fillSpeedUpPanels(engine::World& world, ArrangementManager& arrangement, engine::GameObject& hudCanvas) {
  if (GameObject* ask = arrangement.Speeduppanel) {
    uiPicture(world, "Moon", ask->transform(), {0, 200}, {180, 180}, "ui/need_sleep");
    ink(uiLabel(world, "Question", ask->transform(), {0, 30}, {780, 160}, "Watch a short break\nand wake up rested?", 50));
    // At 300 wide the two buttons cover -320 to -20 and 20 to 320, which leaves a gap of 40.
    wordButton(world, "Yes", ask->transform(), {-170, -200}, "Yes").addClick(arrangement, "ShowVideospeed");
    wordButton(world, "No", ask->transform(), {170, -200}, "No").addClick(arrangement, "SpeedUpexit");
  }
  if (GameObject* thanks = arrangement.ThanksForWatching) {
    uiPicture(world, "Star", thanks->transform(), {0, 200}, {180, 180}, "ui/star_burst");
    ink(uiLabel(world, "Thanks", thanks->transform(), {0, 30}, {780, 160}, "Thanks for watching!\nSleep is full.", 50));
    // Bound to ClickCollect, which closes the panel; the meter itself is filled earlier, by
    // Collect.
    wordButton(world, "Collect", thanks->transform(), {0, -200}, "Collect").addClick(arrangement, "ClickCollect");
  }
  GameObject& flash = uiElement(world, "Beloafter", hudCanvas.transform(), {0, 0}, {1080, 1920});
  auto& white = flash.addComponent<engine::Image>();
  white.setSprite("ui/white");
  // Lets touches through to the controls beneath during the flash.
  white.setRaycastTarget(false);
  flash.setActive(false);
  arrangement.Beloafter = &flash;
}

}  // namespace

void buildArrangementUi(engine::World& world, engine::GameObject& hudCanvas, ArrangementManager& arrangement,
                        RoomManager& room) {
  buildItemPanel(world, arrangement);
  wireButtons(world, hudCanvas, arrangement, room);
  fillSpeedUpPanels(world, arrangement, hudCanvas);
  // One source for all five clips; ArrangementManager::play returns at once without it.
  arrangement.Global = &world.createObject("ArrangementSounds").addComponent<engine::AudioSource>();
  arrangement.Select = sound("item_select");
  arrangement.ImaPare = sound("purchase_ok");
  arrangement.NemaPare = sound("purchase_refused");
  arrangement.Next = sound("next_item");
  arrangement.Panel = sound("panel_open");
}

}  // namespace game
