#include "game/customization/ItemTemplates.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/character/PetPuppet.h"
#include "game/customization/Equipmentizer.h"
#include "game/data/CatalogueLayout.h"
#include "game/data/DatabaseManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

// Draw orders of the house: behind the pet below 0, in front of it above; the pet's own
// layers take 0 up to kPetDrawLayers, the outfit in one of them, so worn pieces start above.
constexpr int kBehindPet = -10;
constexpr int kOnTheFloor = -12;
constexpr int kInFrontOfPet = 10;
constexpr int kOverThePet = scenes::kPetDrawLayers;
static_assert(kOverThePet + 1 < kInFrontOfPet);

struct FurnitureKind {
  catalogue::ItemCategoryId category;
  int order;
};
constexpr FurnitureKind kFurniture[] = {
    {catalogue::LivingTv, kBehindPet},        {catalogue::LivingCarpet, kOnTheFloor},
    {catalogue::LivingPicture, kBehindPet},   {catalogue::KitchenFridge, kBehindPet},
    {catalogue::KitchenWindow, kBehindPet},   {catalogue::KitchenTable, kBehindPet},
    {catalogue::WcToilet, kBehindPet},        {catalogue::WcCarpet, kOnTheFloor},
    {catalogue::WcCurtain, kInFrontOfPet},    {catalogue::BedLamp, kOnTheFloor},
    {catalogue::Bed, kBehindPet},
};

struct WornKind {
  catalogue::ItemCategoryId category;
  const char* socket;  // in the pet's rig
  int order;
};
// The outfit lies over the trunk under the limbs and head, the glasses over the face, the hat
// over everything.
constexpr WornKind kWorn[] = {
    {catalogue::Clothes, "clothes", scenes::kPetOutfitLayer},
    {catalogue::Glasses, "glasses", kOverThePet},
    {catalogue::Hats, "hat", kOverThePet + 1},
};

std::string path(const catalogue::ItemCategory& category, const std::string& id) {
  return "Prefabs/" + std::string(category.section) + "/" + std::string(category.name) + "/" + id;
}

// The piece's picture with its bottom centre on the slot's origin.
GameObject& standingPiece(World& world, const std::string& id, int order) {
  GameObject& piece = world.createObject(id);
  auto& sprite = piece.addComponent<engine::SpriteRenderer>();
  sprite.setSprite("items/" + id);
  sprite.setSortingOrder(order);
  piece.transform().setLocalPosition({0, sprite.size().y / 2, 0});
  return piece;
}

// Where a worn piece sits on the pet, in pet-picture pixels (y down).
struct Socket {
  std::string bone;
  engine::Vec2 at, anchor, bonePivot;
};

engine::Vec2 point(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

std::optional<Socket> socket(const nlohmann::json& rig, const char* name) {
  try {
    const auto& s = rig.at("sockets").at(name);
    Socket out{s.at("parent").get<std::string>(), point(s.at("at")), point(s.at("anchor")), {}};
    for (const auto& part : rig.at("parts"))
      if (part.at("name") == out.bone) out.bonePivot = point(part.at("pivot"));
    return out;
  } catch (const nlohmann::json::exception& e) {
    engine::Log::warning(std::string("pet rig: no socket ") + name + " (" + e.what() + ")");
    return std::nullopt;
  }
}

// A puppet of one part on a bone of its own named as the pet's, for an Equipmentizer to bind.
GameObject& wornPiece(World& world, const std::string& id, const Socket& socket, int order, bool nothing) {
  GameObject& piece = world.createObject(id);
  if (nothing) return piece;
  auto& puppet = piece.addComponent<engine::PuppetRenderer>();
  puppet.setSortingOrder(order);
  GameObject& bone = world.createObject(socket.bone, &piece.transform());
  // The picture's anchor lies on the socket; the bone holds the rig point of its own pivot.
  const engine::Vec2 pivot = socket.anchor + (socket.bonePivot - socket.at);
  puppet.addPart(socket.bone, engine::Picture::load("items/" + id), bone.transform(), pivot, 0);
  piece.addComponent<Equipmentizer>().target = world.findAny("Character");
  return piece;
}

void registerFurniture(const DatabaseManager& database) {
  for (const FurnitureKind& kind : kFurniture) {
    const catalogue::ItemCategory& category = catalogue::kItemCategories[kind.category];
    for (const auto& item : database.GetItemList(category.section, category.name)) {
      const std::string id = item->ID;
      const int order = kind.order;
      engine::Resources::registerTemplate(path(category, id),
                                          [id, order](World& world) -> GameObject& { return standingPiece(world, id, order); });
    }
  }
}

void registerWorn(const DatabaseManager& database) {
  const auto text = engine::Resources::readText("art/pet/rig.json");
  const auto rig = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  for (const WornKind& kind : kWorn) {
    const auto where = socket(rig, kind.socket);
    if (!where) continue;
    const catalogue::ItemCategory& category = catalogue::kItemCategories[kind.category];
    const ItemList& items = database.GetItemList(category.section, category.name);
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string id = items[i]->ID;
      const bool nothing = i == 0;  // "No Hat", "No Glasses", "No Outfit"
      const int order = kind.order;
      const Socket at = *where;
      engine::Resources::registerTemplate(path(category, id), [id, at, order, nothing](World& world) -> GameObject& {
        return wornPiece(world, id, at, order, nothing);
      });
    }
  }
}

}  // namespace

GameObject& ItemTemplates::furniturePiece(World& world, std::string_view category, const std::string& id) {
  int order = kBehindPet;
  for (const FurnitureKind& kind : kFurniture)
    if (catalogue::kItemCategories[kind.category].name == category) order = kind.order;
  return standingPiece(world, id, order);
}

void ItemTemplates::registerAll(const DatabaseManager& database) {
  registerFurniture(database);
  registerWorn(database);
}

}  // namespace game
