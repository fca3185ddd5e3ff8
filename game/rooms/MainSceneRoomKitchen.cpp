#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {

// The food row and the fridge door are the feeding work's, added to this group later.
void buildKitchen(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  engine::GameObject& kitchen = roomGroup(world, "Kitchen", "rooms/kitchen", false);
  room.Kitchen = &kitchen;
  prop(world, "KitchenWindow", kitchen, "props/kitchen_window", {540, 780}, kBehindPetOrder);
  prop(world, "KitchenTable", kitchen, "props/kitchen_table", {905, 1290}, kBehindPetOrder, 0.75f);
  // The feeding work makes the fridge the supermarket's door.
  engine::GameObject& fridge = prop(world, "Fridge", kitchen, "props/fridge", {185, 1290}, kBehindPetOrder, 0.95f);
  fridge.addComponent<engine::BoxCollider>(engine::Vec3{3.4f, 6.2f, 1});
}

}  // namespace game::scenes
