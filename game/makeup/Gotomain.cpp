/*
 * Loads the main scene by its index when GotoMain is invoked.
 */
#include "game/makeup/Gotomain.h"

#include "engine/core/World.h"
#include "game/base/SceneIds.h"

namespace game {

void Gotomain::GotoMain() { world().loadScene(scenes::kMainSceneIndex); }

}  // namespace game
