#include "game/minigames/MainSceneMiniGames.h"

#include "engine/core/GameObject.h"
#include "game/minigames/MiniGames.h"
#include "game/rooms/RoomManager.h"

namespace game::scenes {

void buildMiniGameHub(RoomManager& room) {
  if (room.Play) room.Play->addComponent<MiniGames>();
}

}  // namespace game::scenes
