#pragma once

namespace engine {
class World;
}

namespace game::scenes {

// Hidden until a broken start-up input has to be explained to the player.
void buildStartupErrorPanel(engine::World& world);

}  // namespace game::scenes
