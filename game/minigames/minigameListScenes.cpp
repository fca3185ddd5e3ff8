#include "game/minigames/minigameListScenes.h"

#include "engine/core/World.h"
#include "game/minigames/GameMiniMAnager.h"

namespace game {

void minigameList::OpenCircleGame() { world().loadScene(GameMiniMAnager::kColorSwitchScene); }
// The tower jump, which is scene 5 (not the number shooter's 3).
void minigameList::OpenTapAndJump() { world().loadScene(GameMiniMAnager::kTowerJumpScene); }
void minigameList::CloseGameList() { world().loadScene(0); }

}  // namespace game
