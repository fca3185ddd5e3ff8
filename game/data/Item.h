#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One thing of the catalogue that can be bought or unlocked. The records are shared by
// reference between the catalogue's lists, so a flag set through one list shows in all.
class Item {
public:
  Item() = default;
  Item(std::string id, std::string title);
  Item(std::string id, std::string title, int32_t levelUnlock, int32_t price, bool bought, bool selected);
  virtual ~Item() = default;
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;

  std::string ID;
  std::string Title;
  int32_t Price = 0;
  int32_t LevelUnlock = 0;
  bool Bought = false;
  bool Selected = false;
};

using ItemList = std::vector<std::shared_ptr<Item>>;

}  // namespace game
