#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The mini-game hub on the living room's console. The hub's menu comes with the mini-games;
// the house already reads whether its panel is open.
class MiniGames : public engine::Component {
public:
  // The panel is open: the back key asks for no exit advert meanwhile.
  static bool OpenMiniPanel;
  // 1 while the panel is open; mirrored under "OpenMini" so a restart reopens it.
  static int32_t OpenMini;

  static void resetStatics();
};

}  // namespace game
