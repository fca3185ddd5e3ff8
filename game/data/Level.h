#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Item.h"

namespace game {

// One element of the level table: the XP that finishes the level using it, the coins that
// level-up pays, and the items it unlocks (short copies: identifier and title only).
class Level {
public:
  Level(int32_t id, int32_t xp, int32_t coins);

  void AddItem(std::string id, std::string title);

  int32_t Id = 0;
  int32_t Xp = 0;
  int32_t Coins = 0;
  std::vector<Item> Items;
};

}  // namespace game
