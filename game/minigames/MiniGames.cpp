#include "game/minigames/MiniGames.h"

namespace game {

bool MiniGames::OpenMiniPanel = false;
int32_t MiniGames::OpenMini = 0;

void MiniGames::resetStatics() {
  OpenMiniPanel = false;
  OpenMini = 0;
}

}  // namespace game
