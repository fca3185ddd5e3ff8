#pragma once
#include <cstdint>

namespace game {

// Whether the mini-game hub's panel is open. The hub (MiniGames) opens it; the room manager,
// below the mini-games, reads it for the back key and closes it on Exit.
class MiniGamesPanel {
public:
  // The panel is open: the back key asks for no exit advert meanwhile.
  static bool OpenMiniPanel;
  // 1 while the panel is open; mirrored under "OpenMini" so a restart reopens it.
  static int32_t OpenMini;

  static void resetStatics();
};

}  // namespace game
