#pragma once
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/data/CatalogueLayout.h"
#include "game/data/Food.h"
#include "game/data/Item.h"
#include "game/data/Level.h"

namespace game {

// The read-only catalogue: every piece of furniture, clothing and food, and the level table,
// read from Items.json once at start-up. The lists hold shared records, so the same Item sits
// in its category list and in allItemsList.
class DatabaseManager : public engine::Component, public IGameManager {
public:
  DatabaseManager();
  ~DatabaseManager() override;

  ManagerStatus status() const override { return status_; }
  // Reads and checks the whole file first; a missing or broken catalogue throws StartupError
  // before any list is built.
  void Startup() override;

  const ItemList& allItemsList() const { return allItemsList_; }
  const ItemList& livingTvList() const { return items(catalogue::LivingTv); }
  const ItemList& livingCarpetList() const { return items(catalogue::LivingCarpet); }
  const ItemList& livingWallList() const { return items(catalogue::LivingWall); }
  const ItemList& livingFloorList() const { return items(catalogue::LivingFloor); }
  const ItemList& livingPictureList() const { return items(catalogue::LivingPicture); }
  const ItemList& kitchenFridgeList() const { return items(catalogue::KitchenFridge); }
  const ItemList& kitchenTableList() const { return items(catalogue::KitchenTable); }
  const ItemList& kitchenWindowList() const { return items(catalogue::KitchenWindow); }
  const ItemList& wcTileList() const { return items(catalogue::WcTile); }
  const ItemList& wcToiletList() const { return items(catalogue::WcToilet); }
  const ItemList& wcCarpetList() const { return items(catalogue::WcCarpet); }
  const ItemList& wcCurtainList() const { return items(catalogue::WcCurtain); }
  const ItemList& bedLampList() const { return items(catalogue::BedLamp); }
  const ItemList& bedClothesList() const { return items(catalogue::BedClothes); }
  const ItemList& bedList() const { return items(catalogue::Bed); }
  const ItemList& hatsList() const { return items(catalogue::Hats); }
  const ItemList& glassesList() const { return items(catalogue::Glasses); }
  const ItemList& eyesList() const { return items(catalogue::Eyes); }
  const ItemList& clothesList() const { return items(catalogue::Clothes); }
  const ItemList& furList() const { return items(catalogue::Fur); }

  const FoodList& allFoodList() const { return allFoodList_; }
  const FoodList& dessertsList() const { return foods(catalogue::Desserts); }
  const FoodList& drinksList() const { return foods(catalogue::Drinks); }
  const FoodList& fastFoodList() const { return foods(catalogue::FastFood); }
  const FoodList& fruitsList() const { return foods(catalogue::Fruits); }
  const FoodList& mealsList() const { return foods(catalogue::Meals); }
  const FoodList& potionsList() const { return foods(catalogue::Potions); }
  const FoodList& vegetablesList() const { return foods(catalogue::Vegetables); }

  // A new level table; each level lists the items (not foods) unlocked at its Id.
  std::vector<Level> GetLevelList() const;
  // The catalogue's own list for the two keys; an unknown category of a known section is
  // logged, and every unknown pair answers an empty list.
  const ItemList& GetItemList(std::string_view JLevel0, std::string_view JLevel1) const;
  const FoodList& GetFoodList(std::string_view JLevel1) const;
  // The "message" member of each element of the array JLevel0 / JLevel1.
  std::vector<std::string> GetStringValue(std::string_view JLevel0, std::string_view JLevel1) const;

private:
  void LoadJSONData();
  ItemList GetItems(std::string_view JLevel0, std::string_view JLevel1);
  FoodList GetFood(std::string_view JLevel1);
  const ItemList& items(catalogue::ItemCategoryId id) const { return itemLists_[id]; }
  const FoodList& foods(catalogue::FoodCategoryId id) const { return foodLists_[id]; }

  ManagerStatus status_ = ManagerStatus::Shutdown;
  std::unique_ptr<nlohmann::json> _data;
  std::string _filePath;
  std::string _result;
  ItemList allItemsList_;
  FoodList allFoodList_;
  std::array<ItemList, catalogue::kItemCategoryCount> itemLists_;
  std::array<FoodList, catalogue::kFoodCategoryCount> foodLists_;
};

}  // namespace game
