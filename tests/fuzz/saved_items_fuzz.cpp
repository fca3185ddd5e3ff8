// The stored food list ("_items") as any string: a bad entry is skipped, the rest loads.
#include <string>

#include "FuzzInput.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/data/InventoryManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto prefs = engine::Prefs::inMemory();
  engine::Prefs::setActive(prefs.get());
  prefs->setString("_items", std::string(fuzz::text(data, size)));
  {
    engine::World world;
    auto& inventory = world.createObject("Managers").addComponent<game::InventoryManager>();
    inventory.Load();
    for (const std::string& name : inventory.GetItemList()) {
      inventory.AddItem(name);
      inventory.RemoveItem(name);
    }
    inventory.Save();
  }
  engine::Prefs::setActive(nullptr);
  return 0;
}
