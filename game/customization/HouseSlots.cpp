/*
 * Turns objects of the house into item slots and gives them buttons on a canvas. Each slot builder
 * ends in slotOn, which tags the object and adds an InstantiateItems carrying the section and
 * category that its storage key and resource paths are made from. Piece slots hold their item as a
 * child object, while surface slots hold a material whose texture changes.
 */
#include "game/customization/HouseSlots.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customization/InstantiateItems.h"
#include "game/customization/ItemTemplates.h"
#include "game/base/UiParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kButtonSize{140, 140};
constexpr engine::Vec2 kScreen{1080, 1920};

InstantiateItems& slotOn(engine::GameObject& object, const char* section, const char* category) {
  // As a std::string this makes the comparison below go by text; two const char pointers would
  // compare addresses.
  const std::string wardrobe = "wardrobe";
  object.setTag(section == wardrobe ? InstantiateItems::kWardrobeTag : InstantiateItems::kFurnitureTag);
  auto& slot = object.addComponent<InstantiateItems>();
  slot.JSONLevel0 = section;
  slot.JSONLevel1 = category;
  return slot;
}

}  // namespace

InstantiateItems& pieceSlotOn(engine::World& world, engine::GameObject& object, const char* section,
                              const char* category, const char* sceneItem) {
  // The piece hangs under the slot's object because swapObject clears that object's children, so
  // the first swap removes it.
  if (sceneItem)
    ItemTemplates::furniturePiece(world, category, sceneItem).transform().setParent(&object.transform(), false);
  return slotOn(object, section, category);
}

InstantiateItems& pieceSlot(engine::World& world, engine::GameObject& parent, const PieceSite& site) {
  engine::GameObject& object = world.createObject(site.name, &parent.transform());
  object.transform().setLocalPosition(site.bottom);
  object.transform().setLocalScale({site.scale, site.scale, 1});
  return pieceSlotOn(world, object, site.section, site.category, site.sceneItem);
}

InstantiateItems& surfaceSlot(engine::World& world, engine::GameObject& parent, const char* name, const char* section,
                              const char* category, std::shared_ptr<engine::Material> material,
                              const char* sceneItem) {
  return surfaceSlotOn(world.createObject(name, &parent.transform()), section, category, std::move(material),
                       sceneItem);
}

InstantiateItems& surfaceSlotOn(engine::GameObject& object, const char* section, const char* category,
                                std::shared_ptr<engine::Material> material, const char* sceneItem) {
  InstantiateItems& slot = slotOn(object, section, category);
  // Must precede the resourcePath call below, which picks "Textures/" over "Prefabs/" by this
  // flag.
  slot._setMaterialOnly = true;
  slot._material = std::move(material);
  if (sceneItem && slot._material) slot._material->mainTexture = engine::Resources::loadTexture(slot.resourcePath(sceneItem));
  return slot;
}

void slotButton(engine::World& world, engine::GameObject& layer, InstantiateItems& slot, engine::Vec2 pixel,
                const char* icon) {
  // From pixels with y down to offsets from the canvas centre with y up: {180, 900} becomes {-360,
  // 60}.
  const engine::Vec2 centre{pixel.x - kScreen.x / 2, kScreen.y / 2 - pixel.y};
  engine::GameObject& button =
      scenes::uiElement(world, slot.gameObject().name() + "Choose", layer.transform(), centre, kButtonSize);
  auto& picture = button.addComponent<engine::Image>();
  picture.setSprite(std::string("ui/category/") + icon);
  picture.setPreserveAspect(true);
  auto& press = button.addComponent<engine::Button>();
  // Bound by name: the string must match an operation listed in InstantiateItems'
  // ENGINE_OPERATIONS.
  press.addClick(slot, "CicleItems");
  scenes::addClickSound(press);
}

}  // namespace game
