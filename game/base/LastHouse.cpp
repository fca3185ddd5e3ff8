/*
 * Clears the registry's lasting entries, and the house's too when both name the same managers.
 */
#include "game/base/LastHouse.h"

#include "game/base/Managers.h"

namespace game {

void LastHouse::onDestroy() { Managers::forgetLasting(); }

}  // namespace game
