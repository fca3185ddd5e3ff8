/*
 * Fills one level record; added items are built in place, in call order.
 */
#include "game/data/Level.h"

#include <utility>

namespace game {

Level::Level(int32_t id, int32_t xp, int32_t coins) : Id(id), Xp(xp), Coins(coins) {}

void Level::AddItem(std::string id, std::string title) { Items.emplace_back(std::move(id), std::move(title)); }

}  // namespace game
