#pragma once

namespace engine {
class World;
}

namespace game {

// Scene 6: the garden with its holes and figures, the controller and its menus.
void buildWhackAMoleScene(engine::World& world);

}  // namespace game
