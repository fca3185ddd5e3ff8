/*
 * Builds catalogue records; the short form sets only identifier and title, leaving price, unlock
 * level and flags at their defaults.
 */
#include "game/data/Item.h"

#include <utility>

namespace game {

Item::Item(std::string id, std::string title) : ID(std::move(id)), Title(std::move(title)) {}

Item::Item(std::string id, std::string title, int32_t levelUnlock, int32_t price, bool bought, bool selected)
    : ID(std::move(id)),
      Title(std::move(title)),
      Price(price),
      LevelUnlock(levelUnlock),
      Bought(bought),
      Selected(selected) {}

}  // namespace game
