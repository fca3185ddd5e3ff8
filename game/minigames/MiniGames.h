#pragma once
#include "engine/core/Component.h"
#include "game/base/MiniGamesPanel.h"

namespace game {

// The mini-game hub on the living room's console. The hub's menu comes with the mini-games;
// the house already reads whether its panel is open (OpenMiniPanel, OpenMini).
class MiniGames : public engine::Component, public MiniGamesPanel {};

}  // namespace game
