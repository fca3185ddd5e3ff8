#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class DatabaseManager;

// The object templates of the catalogue's pieces, registered under
// "Prefabs/<section>/<category>/<id>" for every item of a category whose slots swap objects.
// Furniture stands on its slot's origin; hats, glasses and clothes are small puppets that an
// Equipmentizer binds to the pet's bones; the first hat, glasses and outfit are "none".
class ItemTemplates {
public:
  static void registerAll(const DatabaseManager& database);
  // The furniture piece `id` of a category, as its template builds it: the scene's own piece.
  static engine::GameObject& furniturePiece(engine::World& world, std::string_view category, const std::string& id);
};

}  // namespace game
