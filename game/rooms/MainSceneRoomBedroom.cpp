#include "engine/core/GameObject.h"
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
  prop(world, "Bed", bedroom, "props/bed", kBedBottom, kBehindPetOrder, kBedScale);
  const engine::Vec2 bedTopLeft{kBedBottom.x - kBedSize.x * kBedScale / 2, kBedBottom.y - kBedSize.y * kBedScale};
  const engine::Vec2 duvetBottom{bedTopLeft.x + (kDuvetCorner.x + kDuvetSize.x / 2) * kBedScale,
                                 bedTopLeft.y + (kDuvetCorner.y + kDuvetSize.y) * kBedScale};
  prop(world, "Bedclothes", bedroom, "items/bedroom-bedclothes-1-White-Sheets", duvetBottom, kInFrontOfPetOrder - 5,
       kBedScale);
}

}  // namespace game::scenes
