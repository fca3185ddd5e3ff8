#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/QuadRenderer.h"
#include "engine/resources/Resources.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {
namespace {

constexpr float kBedScale = 1;
constexpr engine::Vec2 kBedBottom{450, 1610};
constexpr engine::Vec2 kBedSize{780, 560};
// Where the duvet's top-left corner lies on the bed picture.
constexpr engine::Vec2 kDuvetCorner{228, 292};
constexpr engine::Vec2 kDuvetSize{520, 200};

}  // namespace

// The pet lies under the duvet with its head on the pillow side. The lamp, the night and the
// stars are the lights' part of the bedroom.
void buildBedRoom(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  engine::GameObject& bedroom = roomGroup(world, "BedRoom", "rooms/bedroom", false);
  room.BedRoom = &bedroom;
  // The bed is the furniture's; the duvet on it too, as a texture its slot swaps.
  const engine::Vec2 bedTopLeft{kBedBottom.x - kBedSize.x * kBedScale / 2, kBedBottom.y - kBedSize.y * kBedScale};
  const engine::Vec2 duvetBottom{bedTopLeft.x + (kDuvetCorner.x + kDuvetSize.x / 2) * kBedScale,
                                 bedTopLeft.y + (kDuvetCorner.y + kDuvetSize.y) * kBedScale};
  engine::GameObject& duvet = world.createObject("Bedclothes", &bedroom.transform());
  const engine::Vec3 foot = worldAt(duvetBottom);
  duvet.transform().setLocalPosition({foot.x, foot.y + kDuvetSize.y * kBedScale / 200, 0});
  auto& quad = duvet.addComponent<engine::QuadRenderer>();
  quad.setMaterial(engine::Resources::instantiateMaterial("bed-room/bed-clothes"));
  quad.setSize({kDuvetSize.x * kBedScale / 100, kDuvetSize.y * kBedScale / 100});
  quad.setSortingOrder(kInFrontOfPetOrder - 3);  // over every layer of the pet in bed
}

}  // namespace game::scenes
