/*
 * Gathers a short text for each house number found out of range, reading the managers that are
 * present and changing nothing. Meters, coins, xp and food counts are looked at in turn, and each
 * finding ends in "; ".
 */
#include "game/core/HouseNumbers.h"

#include <cmath>
#include <sstream>

#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace game {

std::string brokenHouseNumbers() {
  std::ostringstream out;
  if (const PlayerManager* player = Managers::Player()) {
    const NeedMeter* meters[] = {player->eat, player->play, player->sleep, player->wc};
    // The test is negated as a whole, so NaN and infinities are reported too, while exactly 0 and
    // 100 pass.
    for (const NeedMeter* meter : meters)
      if (meter && !(std::isfinite(meter->value) && meter->value >= 0 && meter->value <= 100))
        out << "a meter at " << meter->value << "; ";
  }
  if (const CoinManager* coins = Managers::Coin(); coins && coins->value < 0) out << "coins " << coins->value << "; ";
  if (const LevelManager* level = Managers::Level(); level && !(std::isfinite(level->xp()) && level->xp() >= 0))
    out << "xp " << level->xp() << "; ";
  if (const InventoryManager* inventory = Managers::Inventory())
    for (const std::string& food : inventory->GetItemList())
      if (inventory->GetItemCount(food) < 0) out << food << " counted " << inventory->GetItemCount(food) << "; ";
  std::string broken = out.str();
  // "coins -5; " becomes "coins -5". The check for empty matters because size() - 2 would wrap
  // round to a huge length.
  if (!broken.empty()) broken.resize(broken.size() - 2);  // the last "; "
  return broken;
}

}  // namespace game
