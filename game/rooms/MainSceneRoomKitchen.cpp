#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/rooms/RoomManager.h"

namespace game::scenes {

// The food row is the feeding work's and the fridge, window and table the furniture's, added
// to this group later. The fridge's door stays where the fridge stands, whichever fridge the
// furniture puts there; the feeding work makes it the supermarket's door.
void buildKitchen(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  engine::GameObject& kitchen = roomGroup(world, "Kitchen", "rooms/kitchen", false);
  room.Kitchen = &kitchen;
  engine::GameObject& door = world.createObject("Fridge", &kitchen.transform());
  door.transform().setLocalPosition(worldAt({185, 995}));
  door.addComponent<engine::BoxCollider>(engine::Vec3{3.2f, 5.9f, 1});
}

}  // namespace game::scenes
