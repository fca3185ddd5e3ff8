#pragma once

namespace game {
class RoomManager;
}

namespace game::scenes {

// The mini-game hub on the living room's games console (RoomManager::Play).
void buildMiniGameHub(RoomManager& room);

}  // namespace game::scenes
