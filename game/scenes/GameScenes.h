#pragma once
#include "game/base/SceneIds.h"

namespace engine {
class PluginBridge;
class World;
}  // namespace engine

namespace game::scenes {

// Registers the start scene, the house and the five mini-games. The plugin (none: no adverts) must outlive the world.
void registerGameScenes(engine::World& world, engine::PluginBridge* plugin = nullptr);

// The spinner, the start button and the object the advert bridge lives on.
void buildStartScene(engine::World& world);
// The house: the bootstrap object with the managers, the rooms, the pet and the HUD.
void buildMainScene(engine::World& world);
// The pet at the bathroom sink with its toothbrush.
void buildTeethScene(engine::World& world);

}  // namespace game::scenes
