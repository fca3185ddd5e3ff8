/*
 * Defines the shared markers of the open mini-game panel, both initially closed.
 */
#include "game/base/MiniGamesPanel.h"

namespace game {

bool MiniGamesPanel::OpenMiniPanel = false;
int32_t MiniGamesPanel::OpenMini = 0;

void MiniGamesPanel::resetStatics() {
  OpenMiniPanel = false;
  OpenMini = 0;
}

}  // namespace game
