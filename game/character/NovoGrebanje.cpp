/*
 * Hides the scratch object through HouseView when the tap's operation runs.
 */
#include "game/character/NovoGrebanje.h"

#include "game/rooms/HouseView.h"

namespace game {

void NovoGrebanje::GrebeDestroy() { HouseView::setShown(Grebe, false); }

}  // namespace game
