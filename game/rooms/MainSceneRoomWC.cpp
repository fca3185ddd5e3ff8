#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;

constexpr engine::Vec2 kShowerBottom{720, 1600};
constexpr float kCurtainTop = 615;
constexpr engine::Color kWater{0.66f, 0.83f, 0.95f, 0.9f};

engine::Transform& mark(engine::World& world, const char* name, GameObject& wc, engine::Vec3 position) {
  GameObject& object = world.createObject(name, &wc.transform());
  object.transform().setLocalPosition(position);
  return object.transform();
}

// Drawn in front of the pet: closed it hides the shower, open it hangs gathered at the side.
void buildCurtain(engine::World& world, GameObject& wc, RoomManager& room) {
  // The curtain itself is the furniture's piece, standing on this spot.
  GameObject& curtain = world.createObject("Zavesa", &wc.transform());
  curtain.transform().setLocalPosition(worldAt({kShowerBottom.x, kCurtainTop + 820}));
  const engine::Vec3 closed = curtain.transform().localPosition();
  room.ZavesaZatvorena = &mark(world, "ZavesaZatvorena", wc, closed);
  room.ZavesaOtvorena = &mark(world, "ZavesaOtvorena", wc, {closed.x + 3.75f, closed.y, closed.z});
  curtain.transform().setLocalPosition(room.ZavesaOtvorena->localPosition());
  room.Zavesa = &curtain;
}

// Water falls from the hand shower while it runs.
GameObject& showerWater(engine::World& world, GameObject& head) {
  GameObject& object = world.createObject("ShowerEffect", &head.transform());
  object.transform().setLocalPosition({0, -0.6f, 0});
  object.transform().setLocalEulerAngles({0, 0, 180});
  auto& water = object.addComponent<engine::ParticleEmitter>(96);
  water.setSprite(engine::Picture::load("props/bubble"));
  water.setStartColor(kWater);
  water.setSortingOrder(kInFrontOfPetOrder + 2);
  water.setRate(40);
  water.setLifetime(0.9f);
  water.setStartSpeed(2.5f);
  water.setStartSize(0.14f);
  water.setSpread(12);
  water.setGravityModifier(0.6f);
  object.setActive(false);
  return object;
}

void buildShower(engine::World& world, GameObject& wc, RoomManager& room) {
  GameObject& cabin = prop(world, "ShowerCabin", wc, "props/shower", kShowerBottom, kBehindPetOrder);
  // The shower entrance: touches and the hand shower's water reach the pet here.
  room.vrata = &cabin.addComponent<engine::BoxCollider>(engine::Vec3{3.8f, 9.6f, 1});
  GameObject& head = prop(world, "Shower", wc, "props/shower_head", {805, 870}, kInFrontOfPetOrder + 1, 0.6f);
  room.Shower = &head;
  room.ShowerEffect = &showerWater(world, head);
}

}  // namespace

void buildWC(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  // The tiled wall is the furniture's, and with it the floor and the decoration.
  GameObject& wc = roomGroup(world, "WC", "", false);
  room.WC = &wc;
  buildShower(world, wc, room);
  buildCurtain(world, wc, room);

  GameObject& sign = prop(world, "Wcznak", wc, "props/wc_sign", {150, 1000}, kBehindPetOrder, 0.7f);
  sign.setActive(false);
  room.Wcznak = &sign;
}

}  // namespace game::scenes
