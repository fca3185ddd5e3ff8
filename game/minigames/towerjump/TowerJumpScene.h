#pragma once

namespace engine {
class World;
}

namespace game {

// Scene 5: the sky, the ground, the figure, the platform template and the controller on the
// camera with its menus.
void buildTowerJumpScene(engine::World& world);

}  // namespace game
