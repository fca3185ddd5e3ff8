#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

// A soft shadow: the glow picture darkened and flattened.
constexpr engine::Color kShadowColour{0.36f, 0.22f, 0.15f, 0.45f};
constexpr int kShadowOrder = kBehindPetOrder - 5;

void shadow(engine::World& world, GameObject& shadows, const char* name, Vec2 centre, Vec2 scale) {
  GameObject& object = world.createObject(name, &shadows.transform());
  object.transform().setLocalPosition(worldAt(centre));
  object.transform().setLocalScale({scale.x, scale.y, 1});
  auto& sprite = object.addComponent<engine::SpriteRenderer>();
  sprite.setSprite("props/glow");
  sprite.setColor(kShadowColour);
  sprite.setSortingOrder(kShadowOrder);
}

// The games console opens the mini-game panel (the hub is added by the mini-games); its touch
// area is switched by the room manager.
void buildConsole(engine::World& world, GameObject& living, RoomManager& room) {
  GameObject& console = prop(world, "Play", living, "props/console", {215, 1690}, kInFrontOfPetOrder);
  room.konzola = &console.addComponent<engine::BoxCollider2D>();
  room.Play = &console;
}

}  // namespace

void buildLivingRoom(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  // The walls, the floor and the decoration are the furniture's: their slots draw them.
  GameObject& living = roomGroup(world, "livingRoom", "", true);
  room.livingRoom = &living;

  // The mirror, shown with the wardrobe button, leads to the makeup scene.
  room.Open = &prop(world, "Open", living, "props/mirror", {930, 1190}, kBehindPetOrder, 0.5f);
  room.Guitar = &prop(world, "Guitar", living, "props/guitar", {925, 1700}, kInFrontOfPetOrder, 0.8f);
  buildConsole(world, living, room);

  GameObject& shadows = world.createObject("Shadows", &living.transform());
  shadow(world, shadows, "PetShadow", {540, 1530}, {1.9f, 0.32f});
  shadow(world, shadows, "ConsoleShadow", {215, 1690}, {1.3f, 0.22f});
  shadow(world, shadows, "GuitarShadow", {925, 1700}, {0.9f, 0.18f});
  room.Shadows = &shadows;
}

}  // namespace game::scenes
