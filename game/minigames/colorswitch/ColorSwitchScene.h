#pragma once
#include <vector>

#include "game/minigames/colorswitch/LevelCS.h"

namespace engine {
class World;
}

namespace game {

// The level table the scene plays: more lines, faster cars and less time between them.
std::vector<LevelCS> colorSwitchLevels();

// Scene 2: the park, four roads with a switch and a pool of cars each, and the controller.
void buildColorSwitchScene(engine::World& world);

}  // namespace game
