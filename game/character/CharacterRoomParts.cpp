#include "game/character/CharacterRoomParts.h"

#include "game/character/PetTouch.h"
#include "game/rooms/RoomManager.h"

namespace game {

void buildCharacterRoomParts(engine::World&, RoomManager& room) {
  if (room.Zavesa) addCurtainDrag(*room.Zavesa, room);
}

}  // namespace game
