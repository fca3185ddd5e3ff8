/*
 * Creates the house's room groups and hands them to the RoomManager, with the living room alone
 * active. The lamp and the sign hang under their rooms, so those groups must exist first. The
 * lamp's collider goes to the SleepManager, and the character is placed last, from the poses just
 * stored.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/RoomManager.h"
#include "game/scenes/MainSceneContext.h"
#include "game/scenes/MainSceneParts.h"

namespace game::scenes {
namespace {

engine::GameObject& roomGroup(engine::World& world, const char* name, bool shown) {
  engine::GameObject& group = world.createObject(name);
  group.setActive(shown);
  return group;
}

// Where the pet stands in each place; the pause position is out of the camera's sight.
void placePoses(RoomManager& room) {
  room.PausePosition = {0, -30, 0};
  room.CharacterLivingRoomPostion = {0, -1.6f, 0};
  room.CharacterWCPostion = {-1.2f, -1.4f, 0};
  room.CharacterWCScale = {0.9f, 0.9f, 0.9f};
  room.CharacterWCRotation = {0, 0, 0};
}

}  // namespace

void buildRooms(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  room.livingRoom = &roomGroup(world, "livingRoom", true);
  room.Kitchen = &roomGroup(world, "Kitchen", false);
  room.WC = &roomGroup(world, "WC", false);
  room.BedRoom = &roomGroup(world, "BedRoom", false);
  room.Gym = &roomGroup(world, "Gym", false);
  room.Supermarket = &roomGroup(world, "Supermarket", false);

  engine::GameObject& lamp = world.createObject("Lampa", &room.BedRoom->transform());
  // The offset is local, so it counts from the bedroom's origin and the lamp moves with the room.
  lamp.transform().setLocalPosition({1.6f, 1.2f, 0});
  auto& lampVolume = lamp.addComponent<engine::SphereCollider>(0.5f);
  // As a trigger the sphere can be detected without physically blocking anything.
  lampVolume.setTrigger(true);
  ctx.bootstrap.getComponent<SleepManager>()->lampa = &lampVolume;

  engine::GameObject& sign = world.createObject("Wcznak", &room.WC->transform());
  // The sign has its own inactive flag, separate from its room's, so activating WC does not set
  // the sign active.
  sign.setActive(false);
  room.Wcznak = &sign;

  room.GlobalAudioSource = &world.createObject("GlobalAudioSource").addComponent<engine::AudioSource>();
  placePoses(room);
  // This reads the pose that placePoses has just written, so it has to come after that call.
  ctx.character.transform().setPosition(room.CharacterLivingRoomPostion);
}

}  // namespace game::scenes
