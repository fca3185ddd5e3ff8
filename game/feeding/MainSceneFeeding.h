#pragma once

namespace game {
class RoomManager;
}

namespace game::scenes {

struct MainSceneContext;

// The kitchen's food row, after the economy: plates, draggable foods, counts and arrows.
void buildFoodRow(MainSceneContext& ctx);
// The kitchen's fridge opens the supermarket, after the rooms are built.
void buildFridgeDoor(RoomManager& room);

}  // namespace game::scenes
