/*
 * Steps a slot through the items of its category and puts the current one on show. Requests to
 * show an item meet in InstantiateItem, which checks the index, changes the texture or the child
 * object, then updates the arrangement panel. Stepping moves only the preview index; SelectItem
 * turns the preview into the choice, and SaveItemsUsed writes that choice to the preferences.
 */
#include "game/customization/InstantiateItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/DatabaseManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {

void InstantiateItems::onCreate() {
  // For the living room's tv with uniqueID 0 the key is "living-room.tv.0._selectedItem". Slots of
  // one category need different uniqueIDs, or they share one stored choice.
  _selectedItemPrefs = JSONLevel0 + "." + JSONLevel1 + "." + std::to_string(uniqueID) + "._selectedItem";
  engine::Prefs& prefs = engine::Prefs::active();
  _currentItem = _selectedItem = prefs.getInt(_selectedItemPrefs, 0);
  _arrangementManager = Managers::Arrangement();
  _houseArrangementPanel = _arrangementManager ? _arrangementManager->arrangementPanel : nullptr;
  HouseView::setShown(_houseArrangementPanel, false);
  if (const DatabaseManager* database = Managers::Database()) _items = &database->GetItemList(JSONLevel0, JSONLevel1);
  // The key has to be still absent while the slots are created on a first run; otherwise the
  // stored index, 0 by default, would replace the scene's piece.
  if (prefs.hasKey(RoomManager::kFirstLaunchKey)) {
    InstantiateItem(_selectedItem);
  } else {
    // First run: the scene's own piece stays.
    prefs.setInt(_selectedItemPrefs, _selectedItem);
    prefs.save();
  }
}

int InstantiateItems::count() const { return _items ? static_cast<int>(_items->size()) : 0; }

const Item* InstantiateItems::getCurrentItem() const {
  // A stored index outside the list also gives null, so callers must check even when the category
  // has items.
  return _currentItem >= 0 && _currentItem < count() ? (*_items)[_currentItem].get() : nullptr;
}

void InstantiateItems::CicleItems() {
  if (ArrangementManager* arrangement = Managers::Arrangement()) arrangement->VracajNormalno();
  if (WardrobeMenager* wardrobe = Managers::Wardrobe()) wardrobe->VracajNormalno();
  if (RoomManager* room = Managers::Room()) room->NextItem_func();
  // A press already advances: a slot showing item 0 previews item 1. This also fills the panel
  // through refreshPanel before the next line shows it.
  NextItem();
  HouseView::setShown(_houseArrangementPanel, true);
  if (_arrangementManager) _arrangementManager->_lastInstanciateItemsUsed = this;
  const WardrobeMenager* wardrobe = Managers::Wardrobe();
  if (wardrobe && wardrobe->isActiveWarderobe) HouseView::playOnPet("Wardrobe Iddle");
}

void InstantiateItems::NextItem() {
  // With three items the index runs 0, 1, 2, 0. For an empty category it becomes 0, which
  // InstantiateItem turns down.
  _currentItem = _currentItem < count() - 1 ? _currentItem + 1 : 0;
  InstantiateItem(_currentItem);
}

void InstantiateItems::PreviousItem() {
  // With three items, 0 becomes 3 here and 2 after the decrement.
  if (_currentItem <= 0) _currentItem = count();
  _currentItem -= 1;
  InstantiateItem(_currentItem);
}

void InstantiateItems::isItemBought(bool _bought) {
  // Sets the flag rather than asking for it. The item belongs to the database's list, which _items
  // only points to, and refreshPanel reads the flag the next time the item is shown.
  if (count() > 0 && _currentItem >= 0 && _currentItem < count()) (*_items)[_currentItem]->Bought = _bought;
}

// A stored index from an older catalogue may point past the list: nothing is shown for it
// and the slot keeps its piece, rather than reading outside the list.
void InstantiateItems::InstantiateItem(int itemFromJSON) {
  if (itemFromJSON < 0 || itemFromJSON >= count()) {
    engine::Log::warning("Slot " + _selectedItemPrefs + " has no item " + std::to_string(itemFromJSON));
    return;
  }
  // From here on neither index changes; stepping and choosing are left to the callers.
  const Item& item = *(*_items)[itemFromJSON];
  if (_setMaterialOnly)
    showTexture(item);
  else
    swapObject(item);
  refreshPanel(item);
}

std::string InstantiateItems::resourcePath(const std::string& id) const {
  // Two-material slots ignore their section and read from the wardrobe folder.
  if (_setMaterialOnly && _twoMaterials) return "Textures/wardrobe/" + JSONLevel1 + "/" + id;
  return std::string(_setMaterialOnly ? "Textures/" : "Prefabs/") + JSONLevel0 + "/" + JSONLevel1 + "/" + id;
}

// A missing texture leaves the material bare, as a missing picture draws nothing.
void InstantiateItems::showTexture(const Item& item) {
  const std::string path = resourcePath(item.ID);
  if (_twoMaterials && _material2) _material2->mainTexture = engine::Resources::loadTexture(path);
  if (_material) _material->mainTexture = engine::Resources::loadTexture(path);
}

// Without a template the piece on show stays: an empty corner would look broken.
void InstantiateItems::swapObject(const Item& item) {
  const std::string path = resourcePath(item.ID);
  if (!engine::Resources::hasTemplate(path)) {
    engine::Log::warning("No object template " + path + "; the slot keeps its piece");
    return;
  }
  engine::Transform& slot = gameObject().transform();
  // Clears every child, not just _item, because the scene's own piece was parented here without
  // being recorded in _item.
  for (engine::Transform* child : slot.children()) {
    // Hidden at once: destruction waits for the end of the frame, after drawing.
    child->gameObject().setActive(false);
    world().destroy(child->gameObject());
  }
  engine::GameObject* made = engine::Resources::instantiate(world(), path);
  if (!made) return;
  made->transform().setParent(&slot, false);
  _item = made;
}

void InstantiateItems::refreshPanel(const Item& item) {
  ArrangementManager* arrangement = _arrangementManager;
  if (!arrangement) return;
  // The panel belongs to the manager, not the slot, so it describes the item shown last by
  // whichever slot.
  arrangement->SetDisplayText(item.Title, item.Price, item.LevelUnlock);
  HouseView::setShown(arrangement->buyButton, !item.Bought);
  HouseView::setShown(arrangement->levelUnlockDisplay, !item.Bought);
  HouseView::setShown(arrangement->selectButton, item.Bought);
}

void InstantiateItems::InstantiateSelectedItem() { InstantiateItem(_selectedItem); }

void InstantiateItems::InstantiateDefaultItem() {
  // A flag, not an index: 1 lets the slot fall back to item 0, and other values leave it as it is.
  if (defaultItem != 1) return;
  InstantiateItem(0);
  _selectedItem = 0;
}

void InstantiateItems::SelectItem() {
  // Changes the choice in memory only; SaveItemsUsed has to follow for it to outlast the session.
  _selectedItem = _currentItem;
  if (_currentItem >= 0 && _currentItem < count()) (*_items)[_currentItem]->Selected = true;
}

void InstantiateItems::SaveItemsUsed() {
  engine::Prefs::active().setInt(_selectedItemPrefs, _selectedItem);
  engine::Prefs::active().save();
}

}  // namespace game
