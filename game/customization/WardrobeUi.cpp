/*
 * Builds the wardrobe layer and connects it to the components that do the work. The left column
 * holds one button for each thing the pet can change, the right column the exit and the camera
 * views. Slots for worn pieces and fur are made together with their buttons, while the eyes have
 * no slot and go through the wardrobe manager. Clicks name their operation as a string, which has
 * to match a name in the target class's ENGINE_OPERATIONS. The manager is wired last, because it
 * needs the exit button built just before.
 */
#include "game/customization/WardrobeUi.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/FurSkin.h"
#include "game/customization/HouseSlots.h"
#include "game/customization/InstantiateItems.h"
#include "game/customization/WardrobeMenager.h"
#include "game/customization/WarderobeCameraC.h"
#include "game/rooms/RoomManager.h"
#include "game/character/PetPuppet.h"
#include "game/base/UiParts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kNaturalFur = "Textures/wardrobe/fur/wardrobe-fur-1-Natural-Fur";
constexpr Vec2 kChooseSize{150, 150};
constexpr float kLeftColumn = -440;
constexpr float kRightColumn = 440;

// Shared recipe for the layer's buttons: a fixed-size element with an icon kept in proportion and
// a click sound. Returns the button so that the caller can chain its own click target.
engine::Button& wardrobeButton(engine::World& world, GameObject& layer, const char* name, Vec2 at, std::string icon) {
  GameObject& object = scenes::uiElement(world, name, layer.transform(), at, kChooseSize);
  auto& picture = object.addComponent<engine::Image>();
  picture.setSprite(std::move(icon));
  picture.setPreserveAspect(true);
  auto& button = object.addComponent<engine::Button>();
  scenes::addClickSound(button);
  return button;
}

// The fur swaps the pet's picture: the body and its front layers each wear the slot's texture.
InstantiateItems& furSlot(engine::World& world, GameObject& character) {
  auto body = engine::Resources::instantiateMaterial("fur");
  auto face = engine::Resources::instantiateMaterial("fur_face");
  // The slot is given the body material here and the face material through _material2, so that one
  // choice can reach both.
  InstantiateItems& slot = surfaceSlot(world, character, "Fur", "wardrobe", "fur", body, nullptr);
  slot._twoMaterials = true;
  slot._material2 = face;
  const auto natural = engine::Resources::loadTexture(kNaturalFur);
  for (engine::PuppetRenderer* puppet : character.getComponentsInChildren<engine::PuppetRenderer>()) {
    auto& skin = puppet->gameObject().addComponent<FurSkin>();
    // Only the renderer on the character itself takes the body material; those on its children
    // share the face material.
    skin.fur = &puppet->gameObject() == &character ? body : face;
    skin.puppet = puppet;
    // Starts each layer in the natural fur, before the player has chosen any.
    skin.wearing(natural);
  }
  return slot;
}

struct Worn {
  const char* name;
  const char* category;
  const char* icon;
};
// The order here is the order of the buttons in the left column, and each name also forms its
// button's name, such as HatChoose.
constexpr Worn kWorn[] = {{"Hat", "hats", "ui/category/hat"},
                          {"Glasses", "glasses", "ui/category/glasses"},
                          {"Clothes", "clothes", "ui/category/clothes"}};

void buildChoices(engine::World& world, GameObject& character, GameObject& layer, WardrobeMenager& wardrobe) {
  // Rows are 170 apart, which leaves 20 between buttons 150 high: hat at 330, glasses at 160,
  // clothes at -10, then fur at -180 and eyes at -350. One more entry in kWorn moves fur and eyes
  // a further 170 along.
  float y = 330;
  for (const Worn& worn : kWorn) {
    // Nothing worn until the player chooses: the first of each list is "none".
    InstantiateItems& slot = pieceSlot(world, character, {worn.name, "wardrobe", worn.category, {}, 1, nullptr});
    wardrobeButton(world, layer, (std::string(worn.name) + "Choose").c_str(), {kLeftColumn, y}, worn.icon)
        .addClick(slot, "CicleItems");
    y -= 170;
  }
  wardrobeButton(world, layer, "FurChoose", {kLeftColumn, y}, "ui/category/fur").addClick(furSlot(world, character), "CicleItems");
  wardrobeButton(world, layer, "EyesChoose", {kLeftColumn, y - 170}, "ui/category/eyes").addClick(wardrobe, "CicleEyes");
}

// Hair, eyes, the whole pet.
WarderobeCameraC& buildViews(engine::World& world, GameObject& layer) {
  GameObject* cameraObject = world.findAny("Main Camera");
  // Without a main camera the component sits on the layer and its Camera stays null. The three
  // buttons still have a target, but WarderobeCameraC::view then does nothing.
  auto& views = (cameraObject ? *cameraObject : layer).addComponent<WarderobeCameraC>();
  if (cameraObject)
    views.Camera = &cameraObject->addComponent<engine::Animator>(engine::AnimatorController::load("anim/wardrobe_camera.json"));
  wardrobeButton(world, layer, "ViewHair", {kRightColumn, 240}, "ui/category/hat").addClick(views, "Kose");
  wardrobeButton(world, layer, "ViewEyes", {kRightColumn, 70}, "ui/category/eyes").addClick(views, "Oci");
  wardrobeButton(world, layer, "ViewAll", {kRightColumn, -100}, "ui/wardrobe_icon").addClick(views, "Normal");
  return views;
}

// Hands the manager the objects that WardrobeMode shows and hides. The pointers are copied once,
// so the room's and arrangement's fields must already be filled in when this runs.
void wireManager(WardrobeMenager& wardrobe, ArrangementManager& arrangement, RoomManager& room, GameObject& exit,
                 engine::World& world) {
  wardrobe.WardrobeCanvas = room.WarderobeCanvas;
  wardrobe.ExitWardrobeMode = &exit;
  wardrobe.PlayerUI = room.HUD;
  wardrobe.EnterArrangementMode = room.ArrangeIcon;
  wardrobe.EnterWardrobeMode = room.WarderobeIcon;
  wardrobe.MiniGames = room.Play;
  wardrobe.Guitar = room.Guitar;
  wardrobe.ArrangementPanel = arrangement.arrangementPanel;
  // The pet's left eye is on the viewer's right: it wears the pupil drawn for that side.
  wardrobe.leftEye = engine::Resources::material(scenes::kRightPupilMaterial);
  wardrobe.rightEye = engine::Resources::material(scenes::kLeftPupilMaterial);
  // If there is no rail, WarderobeAnim stays null: Waith1 skips the animation but still waits and
  // enters the mode.
  if (GameObject* rail = world.findAny("WardrobeRail"))
    wardrobe.WarderobeAnim = &rail->addComponent<engine::Animator>(engine::AnimatorController::load("anim/wardrobe.json"));
  if (room.WarderobeIcon)
    if (auto* button = room.WarderobeIcon->getComponent<engine::Button>()) button->addClick(wardrobe, "EnterWardrobe");
}

}  // namespace

void buildWardrobe(engine::World& world, GameObject& character, WardrobeMenager& wardrobe,
                   ArrangementManager& arrangement, RoomManager& room) {
  // Without the canvas there is no layer to build on, so no slots are made and the manager's
  // fields keep their defaults.
  if (!room.WarderobeCanvas) return;
  GameObject& layer = *room.WarderobeCanvas;
  buildChoices(world, character, layer, wardrobe);
  WarderobeCameraC& views = buildViews(world, layer);
  engine::Button& exit = wardrobeButton(world, layer, "ExitWardrobe", {kRightColumn, 410}, "ui/close_x");
  // The 0 arrives as isActive false, so this click ends the mode. The other two return the camera
  // to the whole pet and the player to the living room.
  exit.addClick(wardrobe, "WardrobeMode", 0);
  exit.addClick(views, "Normal");
  exit.addClick(room, "goToLivingRoom");
  wireManager(wardrobe, arrangement, room, exit.gameObject(), world);
}

}  // namespace game
