/*
 * Switches scenes: one operation opens the whack-a-mole, the other scene 0.
 */
#include "game/minigames/test.h"

#include "engine/core/World.h"
#include "game/minigames/GameMiniMAnager.h"

namespace game {

void test::OpenTest() { world().loadScene(GameMiniMAnager::kWhackAMoleScene); }
void test::LoadTest() { world().loadScene(0); }

}  // namespace game
