#pragma once

namespace engine {
class World;
}

namespace game {

// Scene 3: the night sky, the ship with its bullets, the rows of blocks and the camera that
// carries the controller.
void buildNumberShooterScene(engine::World& world);

}  // namespace game
