#pragma once

namespace game {
class RoomManager;
}

namespace game::scenes {

struct MainSceneContext;

// Every exchangeable piece of the house with its button on the room's arrangement layer.
// Call after the rooms and the room HUD (its arrangement layers) exist.
void buildFurniture(MainSceneContext& ctx, RoomManager& room);

}  // namespace game::scenes
