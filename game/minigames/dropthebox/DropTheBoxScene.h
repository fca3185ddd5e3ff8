#pragma once

namespace engine {
class World;
}

namespace game {

// Scene 4: the sky, the ground, the swinging rope with its hook and the camera that carries
// the controller.
void buildDropTheBoxScene(engine::World& world);

}  // namespace game
