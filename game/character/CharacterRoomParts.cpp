#include "game/character/CharacterRoomParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "game/character/GymBuilder.h"
#include "game/character/ShadowScript.h"
#include "game/character/PetTouch.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

// The living room's shadow under the pet stays on the floor and fades while it jumps.
void addPetShadow(engine::World& world, const RoomManager& room) {
  engine::GameObject* shadow = world.findAny("PetShadow");
  const auto* puppet = room.Character ? room.Character->getComponent<engine::PuppetRenderer>() : nullptr;
  if (!shadow || !puppet) return;
  shadow->addComponent<ShadowScript>().refLeg = puppet->bone("leg_right");
}

}  // namespace

void buildCharacterRoomParts(engine::World& world, RoomManager& room) {
  if (room.Zavesa) addCurtainDrag(*room.Zavesa, room);
  buildGymWorkOut(world, room);
  addPetShadow(world, room);
}

}  // namespace game
