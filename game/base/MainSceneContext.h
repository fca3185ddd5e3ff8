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

// Coin displays, XP bar and level number, the level-up splash with its icon template and
// LightsLevel, and the kitchen's food row; wires them into the economy managers.
void buildEconomy(MainSceneContext& ctx);

}  // namespace game::scenes
