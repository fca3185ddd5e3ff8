#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Item.h"

namespace game {

// A catalogue item that is eaten: how much it restores and the supermarket shelf it sits on.
class Food : public Item {
public:
  Food(std::string id, std::string title, int32_t levelUnlock, int32_t price, int32_t restors, int32_t shelf);

  int32_t Restors = 0;
  int32_t Shelf = 0;
};

using FoodList = std::vector<std::shared_ptr<Food>>;

}  // namespace game
