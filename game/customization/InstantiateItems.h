#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/data/Item.h"

namespace engine {
class GameObject;
struct Material;
}  // namespace engine

namespace game {

class ArrangementManager;

// One exchangeable piece of the house or of the pet's outfit, bound to one catalogue category.
// It shows one item of the category at a time: `_currentItem` is what is shown (perhaps only
// previewed), `_selectedItem` what the player chose, stored under the slot's key.
//
// An object-swapping slot puts the piece's template ("Prefabs/<section>/<category>/<id>") under
// its own object; a material slot only gives its material(s) the item's texture.
class InstantiateItems : public engine::Component {
public:
  static constexpr const char* kFurnitureTag = "item-container";
  static constexpr const char* kWardrobeTag = "wardrobe-container";

  // ---- scene data
  std::string JSONLevel0;
  std::string JSONLevel1;
  int32_t uniqueID = 0;
  int32_t defaultItem = 0;
  bool _setMaterialOnly = false;
  bool _twoMaterials = false;
  std::shared_ptr<engine::Material> _material;
  std::shared_ptr<engine::Material> _material2;

  // ---- state
  int32_t _currentItem = 0;
  int32_t _selectedItem = 0;
  const ItemList* _items = nullptr;
  ArrangementManager* _arrangementManager = nullptr;
  engine::GameObject* _item = nullptr;
  engine::GameObject* _houseArrangementPanel = nullptr;
  std::string _selectedItemPrefs;

  void onCreate() override;

  void CicleItems();
  void NextItem();
  void PreviousItem();
  // Null while the category is empty.
  const Item* getCurrentItem() const;
  void isItemBought(bool _bought);
  void InstantiateItem(int itemFromJSON);
  void InstantiateSelectedItem();
  void InstantiateDefaultItem();
  void SelectItem();
  void SaveItemsUsed();

  // The texture or template path of item `id` for this slot.
  std::string resourcePath(const std::string& id) const;

  ENGINE_OPERATIONS(InstantiateItems, ENGINE_OP(CicleItems), ENGINE_OP(NextItem), ENGINE_OP(PreviousItem),
                    ENGINE_OP(InstantiateSelectedItem), ENGINE_OP(InstantiateDefaultItem), ENGINE_OP(SelectItem),
                    ENGINE_OP(SaveItemsUsed))

private:
  int count() const;
  void showTexture(const Item& item);
  void swapObject(const Item& item);
  void refreshPanel(const Item& item);
};

}  // namespace game
