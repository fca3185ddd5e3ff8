/*
 * Builds the overlay through which the player changes room and reaches the gym, the wardrobe and
 * the arranging mode. buildRoomHud makes one full-size layer, hangs the row of room buttons and
 * the side icons on it, and adds six hidden canvases that are not its children. Pointers to the
 * built objects go into RoomManager's fields. Presses travel back as operation names, to
 * RoomManager for a change of place and to the bootstrap object for arranging.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/Iconclick.h"
#include "game/rooms/RoomManager.h"
#include "game/rooms/LightsSettingsScenes.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kRoomButtonsY = -840;
constexpr Vec2 kRoomButtonSize{180, 180};
constexpr float kLeftColumn = -440;
constexpr float kRightColumn = 440;
constexpr int kArrangementOrder = 5;  // over the HUD, under the settings pop-up
constexpr Vec2 kIconSize{128, 128};
constexpr Vec2 kPropInIconSize{104, 90};

// One row of the button table. The two pointers to members name the RoomManager fields that
// receive the finished button and highlight, so a single loop can fill a different pair of fields
// for each room.
struct RoomButton {
  const char* name;
  const char* picture;
  const char* operation;
  float x;
  engine::Button* RoomManager::*button;
  GameObject* RoomManager::*highlight;
  const char* highlightName;
};

// The current room's button shows its highlight and cannot be pressed.
constexpr RoomButton kRoomButtons[] = {
    {"PlayButton", "ui/room_living", "goToLivingRoom", -390, &RoomManager::PlayButton, &RoomManager::playHighLight,
     "playHighLight"},
    {"EatButton", "ui/room_kitchen", "goToKitchen", -130, &RoomManager::EatButton, &RoomManager::eatHighLight,
     "eatHighLight"},
    {"WcButton", "ui/room_wc", "goToWC", 130, &RoomManager::WcButton, &RoomManager::wcHighLight, "wcHighLight"},
    {"SleepButton", "ui/room_bedroom", "goToBedRoom", 390, &RoomManager::SleepButton, &RoomManager::sleepHighLight,
     "sleepHighLight"},
};

// The picture keeps its proportions inside the square kIconSize box, so art that is not square is
// fitted rather than stretched.
GameObject& hudIcon(engine::World& world, std::string name, GameObject& hud, Vec2 at, std::string sprite) {
  GameObject& icon = uiElement(world, std::move(name), hud.transform(), at, kIconSize);
  auto& image = icon.addComponent<engine::Image>();
  image.setSprite(std::move(sprite));
  image.setPreserveAspect(true);
  return icon;
}

// An icon showing a piece of furniture on a card, for the places that have no icon picture.
GameObject& propIcon(engine::World& world, std::string name, GameObject& hud, Vec2 at, std::string prop) {
  // The name is copied here, not moved, because the next line still needs it for the child's name.
  // The 104 x 90 picture centred on the 128 x 128 card leaves a border of 12 at the sides and 19
  // above and below.
  GameObject& icon = hudIcon(world, name, hud, at, "ui/panel");
  auto& picture = uiElement(world, name + "Picture", icon.transform(), {0, 0}, kPropInIconSize).addComponent<engine::Image>();
  picture.setSprite(std::move(prop));
  picture.setPreserveAspect(true);
  picture.setRaycastTarget(false);
  return icon;
}

// Spans the whole of the parent's box.
GameObject& layer(engine::World& world, const char* name, GameObject& parent) {
  GameObject& object = world.createObject(name, &parent.transform());
  auto& box = object.addComponent<engine::RectTransform>();
  // Anchors at opposite corners of the parent with no extra size make the box equal to the
  // parent's, so it follows when the parent is resized.
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  box.setAnchoredPosition({0, 0});
  return object;
}

void buildRoomButtons(engine::World& world, GameObject& row, RoomManager& room) {
  for (const RoomButton& entry : kRoomButtons) {
    // The x values in the table are 260 apart and a button is 180 wide, which leaves gaps of 80.
    // The outer edges fall at -480 and 480, inside the 1080 wide row.
    GameObject& icon = uiElement(world, entry.name, row.transform(), {entry.x, 0}, kRoomButtonSize);
    icon.addComponent<engine::Image>().setSprite(entry.picture);
    Iconclick& press = addIconPress(icon);
    auto& button = icon.addComponent<engine::Button>();
    button.addClick(room, entry.operation);
    button.addClick(press, "Klik2");
    GameObject& glow = uiElement(world, entry.highlightName, icon.transform(), {0, 0}, kRoomButtonSize);
    auto& picture = glow.addComponent<engine::Image>();
    // The highlight's picture is found by suffix: "ui/room_living" needs a matching
    // "ui/room_living_highlight".
    picture.setSprite(std::string(entry.picture) + "_highlight");
    // The highlight covers the whole button, so it must not take the pointer or it would stand
    // between the player and the button beneath.
    picture.setRaycastTarget(false);
    // Every highlight starts hidden; none is chosen here, so the current room is marked only once
    // something activates its highlight.
    glow.setActive(false);
    room.*entry.button = &button;
    room.*entry.highlight = &glow;
  }
}

// An icon that takes the player somewhere when pressed, with the press animation of the HUD.
// The target is a component, or an object whose components get the operation by name.
template <class Target>
GameObject& goIcon(engine::World& world, const char* name, GameObject& hud, Vec2 at, const char* picture,
                   Target& target, const char* operation, engine::OpArg arg = {}) {
  GameObject& icon = hudIcon(world, name, hud, at, picture);
  Iconclick& press = addIconPress(icon);
  auto& button = icon.addComponent<engine::Button>();
  // The operation is passed as text, so renaming the target's operation means changing the string
  // too; the compiler will not notice a mismatch.
  button.addClick(target, operation, arg);
  button.addClick(press, "Klik");
  return icon;
}

void buildSideIcons(engine::World& world, GameObject& hud, RoomManager& room, GameObject& managers) {
  room.GoToGymIcon = &goIcon(world, "GoToGymIcon", hud, {kLeftColumn, 340}, "ui/gym_icon", room, "goToGym");
  room.WarderobeIcon =
      &goIcon(world, "WarderobeIcon", hud, {kLeftColumn, 200}, "ui/wardrobe_icon", room, "gotoPresvlacenje");
  room.ArrangeIcon =
      &goIcon(world, "ArrangeIcon", hud, {kLeftColumn, 60}, "ui/arrange_icon", managers, "EnterArangment");
  // This one gets a box but no picture here, unlike the icons around it.
  room.MicObject = &uiElement(world, "MicObject", hud.transform(), {kRightColumn, 420}, kIconSize);
  room.Volume = &hudIcon(world, "Volume", hud, {kRightColumn, 280}, "ui/sound_icon");
  room.minigamehud = &propIcon(world, "minigamehud", hud, {kRightColumn, 140}, "props/console");
  // These two take the same spots as GoToGymIcon and WarderobeIcon, at 340 and 200 in the left
  // column. They start hidden so the pairs do not overlap; whoever shows them has to hide the
  // other two.
  room.TrakaIcon = &propIcon(world, "TrakaIcon", hud, {kLeftColumn, 340}, "props/treadmill");
  room.TegoviIcon = &propIcon(world, "TegoviIcon", hud, {kLeftColumn, 200}, "props/weights");
  room.TrakaIcon->setActive(false);
  room.TegoviIcon->setActive(false);
}

// Filled by the furniture arrangement and the wardrobe; hidden until those open them.
void buildModeLayers(engine::World& world, RoomManager& room) {
  room.livingRoomArrangementCanvas = &hiddenCanvas(world, "livingRoomArrangementCanvas", kArrangementOrder);
  room.KitchenArrangementCanvas = &hiddenCanvas(world, "KitchenArrangementCanvas", kArrangementOrder);
  room.WCArrangementCanvas = &hiddenCanvas(world, "WCArrangementCanvas", kArrangementOrder);
  room.BedRoomArrangementCanvas = &hiddenCanvas(world, "BedRoomArrangementCanvas", kArrangementOrder);
  room.GymArrangmentCanvas = &hiddenCanvas(world, "GymArrangmentCanvas", kArrangementOrder);
  room.WarderobeCanvas = &hiddenCanvas(world, "WarderobeCanvas", kArrangementOrder);
}

}  // namespace

void buildRoomHud(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  // The layer comes first, since the row and the side icons are both parented to it.
  GameObject& hud = layer(world, "HUD", ctx.hudCanvas);
  room.HUD = &hud;
  GameObject& row = uiElement(world, "HudIkoniceDole", hud.transform(), {0, kRoomButtonsY}, {1080, 200});
  room.HudIkoniceDole = &row;
  buildRoomButtons(world, row, room);
  buildSideIcons(world, hud, room, ctx.bootstrap);
  buildModeLayers(world, room);
}

}  // namespace game::scenes
