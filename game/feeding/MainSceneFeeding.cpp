// The kitchen's food row: three plates with their foods, which the player drags to the pet's
// mouth, their count captions and the two paging arrows, wired into the inventory.
#include <string>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/MainSceneContext.h"
#include "game/base/UiParts.h"
#include "game/data/InventoryManager.h"
#include "game/feeding/ClickOnFridge.h"
#include "game/feeding/FeedingParts.h"
#include "game/feeding/MainSceneFeeding.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/rooms/RoomManager.h"

namespace game::scenes {

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

constexpr int kKitchenRowSortOrder = -1;  // under the HUD
constexpr int kPlateOrder = kInFrontOfPetOrder;
constexpr int kFoodOrder = kInFrontOfPetOrder + 1;

}  // namespace

// Three plates in the kitchen (world sprites, 100 canvas units per world unit) with their
// count captions and the two paging arrows on a canvas that shows and hides with the kitchen.
void buildFoodRow(MainSceneContext& ctx) {
  auto* inventory_ = ctx.bootstrap.getComponent<InventoryManager>();
  auto* roomManager = ctx.bootstrap.getComponent<RoomManager>();
  if (!inventory_) return;
  InventoryManager& inventory = *inventory_;
  GameObject* kitchen = roomManager ? roomManager->Kitchen : nullptr;
  World& world = ctx.world;
  struct Place {
    const char* picture;
    const char* caption;
    float x;  // world units from the room's centre
  };
  constexpr Place kPlaces[] = {{"PrvaSlika", "PrviText", -3.0f}, {"DrugaSlika", "DrugiText", 0.0f},
                               {"TrecaSlika", "TreciText", 3.0f}};
  constexpr float kPlateY = -4.0f;
  constexpr float kUnitsPerWorldUnit = 100;
  engine::Transform* room = kitchen ? &kitchen->transform() : nullptr;

  GameObject& row = uiCanvas(world, "KitchenFoodRow", kKitchenRowSortOrder);
  row.transform().setParent(room);
  inventory._Global = &row.addComponent<engine::AudioSource>();
  inventory.Click = roomSound("click");
  inventory.foodContainers.clear();
  for (const Place& place : kPlaces) {
    GameObject& plate = world.createObject(std::string(place.picture) + "Plate", room);
    plate.transform().setLocalPosition({place.x, kPlateY - 0.6f, 1});
    auto& plateSprite = plate.addComponent<engine::SpriteRenderer>();
    plateSprite.setSprite("props/food_container");
    plateSprite.setSortingOrder(kPlateOrder);

    GameObject& food = world.createObject(place.picture, room);
    food.transform().setLocalPosition({place.x, kPlateY, 0});
    auto& sprite = food.addComponent<engine::SpriteRenderer>();
    sprite.setSortingOrder(kFoodOrder);
    sprite.setEnabled(false);  // holds no food until the row is filled
    sprite.setSize({1.4f, 1.4f});
    makeDraggableFood(food);

    const Vec2 below{place.x * kUnitsPerWorldUnit, (kPlateY - 1.4f) * kUnitsPerWorldUnit};
    engine::Text& count = uiCaption(world, place.caption, row, below, {160, 70}, 44);
    count.setText("0");
    inventory.foodContainers.push_back({&food, &count});
  }
  inventory.PrvaSlika = inventory.foodContainers[0].container;
  inventory.DrugaSlika = inventory.foodContainers[1].container;
  inventory.TrecaSlika = inventory.foodContainers[2].container;
  inventory.PrviText = inventory.foodContainers[0].count;
  inventory.DrugiText = inventory.foodContainers[1].count;
  inventory.TreciText = inventory.foodContainers[2].count;

  for (const auto& [name, sprite, x] : {std::tuple{"MoveFoodLeft", "props/arrow_left", -470.0f},
                                        std::tuple{"MoveFoodRight", "props/arrow_right", 470.0f}}) {
    GameObject& arrow = uiElement(world, name, row.transform(), {x, kPlateY * kUnitsPerWorldUnit}, {110, 160});
    uiImage(arrow, sprite, true);
    arrow.addComponent<engine::Button>().addClick(inventory, name);
  }
}

// Touching the fridge opens the supermarket.
void buildFridgeDoor(RoomManager& room) {
  engine::Transform* found = room.Kitchen ? room.Kitchen->transform().find("Fridge") : nullptr;
  if (!found) return;
  GameObject& fridge = found->gameObject();
  auto& opener = fridge.addComponent<ClickOnFridge>();
  opener._audioSrc = &fridge.addComponent<engine::AudioSource>();
  opener.Play = roomSound("fridge_open");
}

}  // namespace game::scenes
