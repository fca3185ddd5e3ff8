#pragma once
// Puts the catalogue's item slots into the house: pieces that swap objects, surfaces that
// swap a texture, and on each room's arrangement layer a button per slot to choose it.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
struct Material;
}  // namespace engine

namespace game {

class InstantiateItems;

struct PieceSite {
  const char* name;
  const char* section;
  const char* category;
  engine::Vec3 bottom;  // where the piece stands, in the room's local units
  float scale = 1;
  // The piece the scene holds until the player's choice replaces it.
  const char* sceneItem = nullptr;
};

// Tagged "item-container" (or "wardrobe-container" for the wardrobe section).
InstantiateItems& pieceSlot(engine::World& world, engine::GameObject& parent, const PieceSite& site);
// The same on an object the room already placed where the piece stands.
InstantiateItems& pieceSlotOn(engine::World& world, engine::GameObject& object, const char* section,
                              const char* category, const char* sceneItem);

// A slot that gives `material` the item's texture; the material starts with `sceneItem`'s.
InstantiateItems& surfaceSlot(engine::World& world, engine::GameObject& parent, const char* name, const char* section,
                              const char* category, std::shared_ptr<engine::Material> material,
                              const char* sceneItem);

// The same on an object the room already drew with `material`.
InstantiateItems& surfaceSlotOn(engine::GameObject& object, const char* section, const char* category,
                                std::shared_ptr<engine::Material> material, const char* sceneItem);

// A round button with the category's icon at a point of the room picture (pixels, y down)
// that chooses the slot in arrangement mode.
void slotButton(engine::World& world, engine::GameObject& layer, InstantiateItems& slot, engine::Vec2 pixel,
                const char* icon);

}  // namespace game
