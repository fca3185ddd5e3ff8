#pragma once

namespace engine {
class PluginBridge;
class World;
}  // namespace engine

namespace game::scenes {

constexpr int kStartSceneIndex = 0;
constexpr const char* kStartSceneName = "Start";
constexpr int kMainSceneIndex = 1;
constexpr const char* kMainSceneName = "MainScene";
constexpr int kColorSwitchSceneIndex = 2;
constexpr int kNumberShooterSceneIndex = 3;
constexpr int kDropTheBoxSceneIndex = 4;

// Registers the start scene and the house. The plugin (none: no adverts) must outlive the world.
void registerGameScenes(engine::World& world, engine::PluginBridge* plugin = nullptr);

// The spinner, the start button and the object the advert bridge lives on.
void buildStartScene(engine::World& world);
// The house: the bootstrap object with the managers, the rooms, the pet and the HUD.
void buildMainScene(engine::World& world);

}  // namespace game::scenes
