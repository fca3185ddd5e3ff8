#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;

constexpr engine::Color kSparkle{1, 0.957f, 0.745f, 1};

// The pet is dressed on the podium, in front of the mirror and the rail of clothes.
void buildWardrobeCornerProps(engine::World& world, GameObject& corner) {
  prop(world, "WardrobeRail", corner, "props/wardrobe_rail", {540, 1250}, kBehindPetOrder - 1, 0.85f);
  prop(world, "WardrobeMirror", corner, "props/mirror", {905, 1420}, kBehindPetOrder, 0.55f);
}

// After the shower the pet sparkles a moment.
void buildAfterSparkle(engine::World& world, GameObject& character, RoomManager& room) {
  GameObject& object = world.createObject("After", &character.transform());
  object.transform().setLocalPosition({0, 2.6f, -0.2f});
  auto& sparkle = object.addComponent<engine::ParticleEmitter>(48);
  sparkle.setSprite(engine::Picture::load("props/star"));
  sparkle.setStartColor(kSparkle);
  sparkle.setSortingOrder(kInFrontOfPetOrder + 3);
  sparkle.setSpawnArea({3.6f, 4.4f});
  sparkle.setRate(10);
  sparkle.setLifetime(1.2f);
  sparkle.setStartSpeed(0.3f);
  sparkle.setStartSize(0.35f);
  sparkle.setSpread(180);
  sparkle.setEmitting(false);
  room.After = &sparkle;
}

}  // namespace

void buildWardrobeCorner(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  GameObject& corner = roomGroup(world, "PresvlacenjeRoom", "rooms/wardrobe", false);
  buildWardrobeCornerProps(world, corner);
  room.PresvlacenjeRoom = &corner;
}

// The weights are held in the pet's hands during a workout; the sleep potion floats by its head
// when it is too tired to play.
void buildPetProps(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  GameObject& character = ctx.character;
  buildAfterSparkle(world, character, room);
  struct Hand {
    GameObject** field;
    const char* name;
    float x;
  };
  for (const Hand& hand : {Hand{&room.Tegovi1, "Tegovi1", -1.75f}, Hand{&room.Tegovi2, "Tegovi2", 1.75f}}) {
    GameObject& weight = prop(world, hand.name, character, "props/weights", {0, 0}, kInFrontOfPetOrder + 1, 0.4f);
    weight.transform().setLocalPosition({hand.x, 2.1f, -0.1f});
    weight.setActive(false);
    *hand.field = &weight;
  }
  GameObject& potion = prop(world, "SleepPotion", character, "Textures/food/potions/food-potions-4-Sleep-Potion",
                            {0, 0}, kInFrontOfPetOrder + 1, 0.9f);
  potion.transform().setLocalPosition({2.2f, 5.0f, -0.1f});
  potion.setActive(false);
  room.SleepPotion = &potion;
}

}  // namespace game::scenes
