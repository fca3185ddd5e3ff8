/*
 * Builds a food record on top of Item, with both flags starting out false.
 */
#include "game/data/Food.h"

#include <utility>

namespace game {

Food::Food(std::string id, std::string title, int32_t levelUnlock, int32_t price, int32_t restors, int32_t shelf)
    : Item(std::move(id), std::move(title), levelUnlock, price, false, false), Restors(restors), Shelf(shelf) {}

}  // namespace game
