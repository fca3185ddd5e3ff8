/*
 * Builds the two pop-up panels of the house, the quit question and the frame for the mini-games.
 * Each is a canvas of its own, made hidden by shadedPanel with a full-screen shade, then given a
 * centred card that holds its words and buttons. RoomManager receives a pointer to each canvas, so
 * activating that one object brings up shade and card together.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kShade{0.16f, 0.1f, 0.2f, 0.6f};
constexpr engine::Color kInk{0.3f, 0.21f, 0.28f, 1};
constexpr int kMiniGamePanelOrder = 6;
constexpr int kQuitPanelOrder = 20;  // over every other panel of the house

// A hidden layer whose shade covers the screen and keeps the pointer off what lies below.
GameObject& shadedPanel(engine::World& world, const char* name, int sortOrder) {
  GameObject& panel = uiCanvas(world, name, sortOrder);
  // The shade is made here, before the caller adds its card, so it precedes the card among the
  // panel's children.
  GameObject& shade = world.createObject(std::string(name) + "Shade", &panel.transform());
  auto& box = shade.addComponent<engine::RectTransform>();
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  box.setAnchoredPosition({0, 0});
  // With no sprite set, only the colour is given; its alpha of 0.6 lets the room show dimly
  // through.
  shade.addComponent<engine::Image>().setColor(kShade);
  panel.setActive(false);
  return panel;
}

GameObject& card(engine::World& world, GameObject& panel, const char* name, Vec2 size) {
  GameObject& object = uiElement(world, name, panel.transform(), {0, 0}, size);
  object.addComponent<engine::Image>().setSprite("ui/panel");
  return object;
}

engine::Text& words(engine::World& world, std::string name, GameObject& parent, Vec2 at, Vec2 size, std::string text,
                    int fontSize) {
  engine::Text& label = uiLabel(world, std::move(name), parent.transform(), at, size, std::move(text), fontSize);
  label.setColor(kInk);
  return label;
}

// Returns the button with no click attached, so the caller must add one. The caption's box is as
// large as the button's face.
engine::Button& textButton(engine::World& world, const char* name, GameObject& parent, Vec2 at, std::string caption) {
  constexpr Vec2 kSize{330, 130};
  GameObject& object = uiElement(world, name, parent.transform(), at, kSize);
  object.addComponent<engine::Image>().setSprite("ui/button");
  words(world, std::string(name) + "Text", object, {0, 0}, kSize, std::move(caption), 48);
  return object.addComponent<engine::Button>();
}

void buildQuitPanel(engine::World& world, RoomManager& room) {
  GameObject& panel = shadedPanel(world, "QuitPanel", kQuitPanelOrder);
  GameObject& box = card(world, panel, "QuitCard", {860, 700});
  words(world, "QuitTitle", box, {0, 200}, {760, 110}, "Quit Pocket Critter?", 64);
  words(world, "QuitText", box, {0, 60}, {760, 120}, "Your pet will wait for you.", 42);
  // At 330 wide and centred on -185 and 185, the buttons leave a gap of 40 between them and 80 to
  // each edge of the 860 wide card.
  textButton(world, "QuitNo", box, {-185, -180}, "Stay").addClick(room, "NoQuit");
  textButton(world, "QuitYes", box, {185, -180}, "Quit").addClick(room, "Quit");
  room.QuitPanel = &panel;
}

// The hub of the mini-games lays its game cards and its close button on this panel.
void buildMiniGamePanel(engine::World& world, RoomManager& room) {
  GameObject& panel = shadedPanel(world, "MiniGamePanel", kMiniGamePanelOrder);
  GameObject& box = card(world, panel, "MiniGameCard", {940, 1300});
  // The title takes 485 to 595 of a card that reaches from -650 to 650, leaving the space below
  // 485 for the game cards.
  words(world, "MiniGameTitle", box, {0, 540}, {760, 110}, "Mini-games", 68);
  room.MiniGamePanel = &panel;
}

}  // namespace

void buildHousePanels(MainSceneContext& ctx, RoomManager& room) {
  // Neither builder uses what the other stores, so their order is free; the sort orders, 20
  // against 6, put the quit panel on top.
  buildQuitPanel(ctx.world, room);
  buildMiniGamePanel(ctx.world, room);
}

}  // namespace game::scenes
