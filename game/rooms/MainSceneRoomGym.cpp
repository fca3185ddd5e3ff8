/*
 * Assembles the gym: a room group that starts hidden, a tinted glow with a light on the same
 * object, and three props drawn at fixed depths. buildGym makes the group first because the rest
 * is parented to it, then leaves the group and the light's object in RoomManager's fields.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {
namespace {

constexpr engine::Color kSpotlight{1, 0.957f, 0.745f, 1};

// A warm spot over the treadmill.
engine::GameObject& gymLight(engine::World& world, engine::GameObject& gym) {
  engine::GameObject& object = world.createObject("GymLight", &gym.transform());
  object.transform().setLocalPosition(worldAt({560, 1120}));
  object.transform().setLocalScale({3.2f, 3.2f, 1});
  auto& glow = object.addComponent<engine::SpriteRenderer>();
  glow.setSprite("props/glow");
  glow.setColor({kSpotlight.r, kSpotlight.g, kSpotlight.b, 0.55f});
  glow.setSortingOrder(kBehindPetOrder - 3);
  auto& light = object.addComponent<engine::Light>();
  light.setColor(kSpotlight);
  light.setIntensity(0.08f);
  return object;
}

}  // namespace

void buildGym(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  engine::GameObject& gym = roomGroup(world, "Gym", "rooms/gym", false);
  room.Gym = &gym;
  room.GymLight = &gymLight(world, gym);
  // Relative to kBehindPetOrder the glow draws at -3, the mat at -2, the treadmill at 0 and the
  // weights at +1, so where they overlap the later ones cover the earlier.
  prop(world, "GymMat", gym, "props/gym_mat", {800, 1700}, kBehindPetOrder - 2, 0.6f);
  prop(world, "Treadmill", gym, "props/treadmill", {540, 1620}, kBehindPetOrder);
  prop(world, "Weights", gym, "props/weights", {820, 1680}, kBehindPetOrder + 1, 0.7f);
}

}  // namespace game::scenes
