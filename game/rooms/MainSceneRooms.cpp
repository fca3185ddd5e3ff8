#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

constexpr float kPixelsPerUnit = 100;
constexpr engine::Vec2 kRoomPictureSize{1080, 1920};
constexpr float kRoomPictureDepth = 10;  // behind everything else
constexpr float kCameraDistance = 10;

}  // namespace

// Where the pet stands in each place: the pixel under its feet (its origin). Out of the
// camera's sight while paused.
void placePoses(RoomManager& room) {
  room.PausePosition = {0, -30, 0};
  room.CharacterLivingRoomPostion = worldAt({540, 1530});
  room.CharacterLivingRoomScale = {1, 1, 1};
  room.CharacterKitchenPostion = worldAt({540, 1300});
  room.CharacterKithchenScale = {0.8f, 0.8f, 0.8f};
  room.CharacterWCPostion = worldAt({720, 1540});
  room.CharacterWCScale = {0.72f, 0.72f, 0.72f};
  room.CharacterWCPostionToilet = worldAt({265, 1470});
  room.CharacterWCScaleToilet = {0.72f, 0.72f, 0.72f};
  room.CharacterBedRoomPostion = worldAt({560, 1500});
  room.CharacterBedRoomScale = {0.7f, 0.7f, 0.7f};
  // The pet waits out of sight while the player shops.
  room.CharacterSuperMarketPosition = room.PausePosition;
  room.GymRPosition = worldAt({560, 1495});
  // Above the item panel, which the wardrobe shares with the furniture.
  room.PresvlacenjePostion = worldAt({540, 1430});
  room.PresvlacenjeScale = {1, 1, 1};
  // Everyone faces the player; a slight lean on the toilet and in bed.
  room.CharacterLivingRoomRotation = {0, 0, 0};
  room.CharacterKitchenRotation = {0, 0, 0};
  room.CharacterWCRotation = {0, 0, 0};
  room.CharacterWCRotationToilet = {0, 0, -3};
  room.CharacterBedRoomRotation = {0, 0, 4};
  room.PresvlacenjeRotation = {0, 0, 0};
  room.GymRotation = {0, 0, 0};
}

// The makeup colours of the pet's face live in these materials, shared with the makeup scene.
void bindFaceMaterials(RoomManager& room) {
  room.levooko = engine::Resources::material("levooko");
  room.desnooko = engine::Resources::material("desnooko");
  room.desniobraz = engine::Resources::material("desniobraz");
  room.leviobraz = engine::Resources::material("leviobraz");
  room.usta = engine::Resources::material("usta");
}

void buildRoomSounds(engine::World& world, RoomManager& room) {
  room.GlobalAudioSource = &world.createObject("GlobalAudioSource").addComponent<engine::AudioSource>();
  room.NexTRoom = roomSound("next_room");
  room.MaleUrinating = roomSound("toilet_tinkle");
  room.setToiletFlush(roomSound("toilet_flush"));
  room.ShowerCurtainClose = roomSound("shower_curtain");
  room.NextItem = roomSound("next_item");
}

engine::Vec3 worldAt(engine::Vec2 pixel) {
  return {(pixel.x - kRoomPictureSize.x / 2) / kPixelsPerUnit, (kRoomPictureSize.y / 2 - pixel.y) / kPixelsPerUnit, 0};
}

engine::GameObject& roomGroup(engine::World& world, const char* name, std::string_view picture, bool shown) {
  engine::GameObject& group = world.createObject(name);
  group.setActive(shown);
  if (picture.empty()) return group;
  engine::GameObject& back = world.createObject(std::string(name) + "Picture", &group.transform());
  back.transform().setLocalPosition({0, 0, kRoomPictureDepth});
  auto& sprite = back.addComponent<engine::SpriteRenderer>();
  sprite.setSprite(picture);
  sprite.setSortingOrder(kRoomPictureOrder);
  return group;
}

engine::GameObject& prop(engine::World& world, std::string name, engine::GameObject& parent, std::string_view picture,
                         engine::Vec2 bottom, int order, float scale) {
  engine::GameObject& object = world.createObject(std::move(name), &parent.transform());
  auto& sprite = object.addComponent<engine::SpriteRenderer>();
  sprite.setSprite(picture);
  sprite.setSortingOrder(order);
  const engine::Vec3 foot = worldAt(bottom);
  object.transform().setLocalPosition({foot.x, foot.y + sprite.size().y * scale / 2, 0});
  object.transform().setLocalScale({scale, scale, 1});
  return object;
}

engine::GameObject& hiddenCanvas(engine::World& world, const char* name, int sortOrder) {
  engine::GameObject& canvas = uiCanvas(world, name, sortOrder);
  canvas.setActive(false);
  return canvas;
}

std::shared_ptr<engine::AudioClip> roomSound(std::string_view recipe) {
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (std::string(recipe) + ".json"));
}

// An orthographic camera that shows one room picture from top to bottom.
void buildCamera(engine::World& world) {
  engine::Camera::createFlatMain(world, kRoomPictureSize.y / 2 / kPixelsPerUnit, kCameraDistance)
      .setClipPlanes(0.3f, 100);
}

}  // namespace game::scenes
