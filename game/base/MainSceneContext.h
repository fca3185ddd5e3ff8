#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace game::scenes {

// What the pieces of the main-scene builder share while the house is put together.
struct MainSceneContext {
  engine::World& world;
  engine::GameObject& bootstrap;  // carries Managers and the ten managers
  engine::GameObject& hudCanvas;  // the screen-space HUD
  engine::GameObject& character;  // the pet
};

}  // namespace game::scenes
