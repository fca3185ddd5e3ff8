#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace game::catalogue {

// Where each list of the catalogue sits in Items.json. The order of these tables is the
// order the lists are built in, so it is also the order of allItemsList and allFoodList.

struct ItemCategory {
  std::string_view section;  // "living-room", "kitchen", "wc", "bed-room", "wardrobe"
  std::string_view name;     // the array inside the section
};

// Indexes into kItemCategories.
enum ItemCategoryId : size_t {
  LivingTv, LivingCarpet, LivingWall, LivingFloor, LivingPicture,
  KitchenFridge, KitchenWindow, KitchenTable,
  WcTile, WcToilet, WcCarpet, WcCurtain,
  BedLamp, BedClothes, Bed,
  Hats, Glasses, Eyes, Clothes, Fur,
  kItemCategoryCount
};

// Furniture first (the kitchen window before the table), then the wardrobe.
inline constexpr std::array<ItemCategory, kItemCategoryCount> kItemCategories{{
    {"living-room", "tv"}, {"living-room", "carpet"}, {"living-room", "wall"},
    {"living-room", "floor"}, {"living-room", "picture"},
    {"kitchen", "fridge1"}, {"kitchen", "window"}, {"kitchen", "table"},
    {"wc", "tile"}, {"wc", "toilet"}, {"wc", "carpet"}, {"wc", "curtain"},
    {"bed-room", "lamp"}, {"bed-room", "bed-clothes"}, {"bed-room", "bed"},
    {"wardrobe", "hats"}, {"wardrobe", "glasses"}, {"wardrobe", "eyes"},
    {"wardrobe", "clothes"}, {"wardrobe", "fur"},
}};

inline constexpr std::array<std::string_view, 5> kItemSections{"living-room", "kitchen", "wc", "bed-room",
                                                               "wardrobe"};

// Indexes into kFoodCategories.
enum FoodCategoryId : size_t { Desserts, Drinks, FastFood, Fruits, Meals, Potions, Vegetables, kFoodCategoryCount };

inline constexpr std::string_view kFoodSection = "food";
inline constexpr std::array<std::string_view, kFoodCategoryCount> kFoodCategories{
    "desserts", "drinks", "fast-food", "fruits", "meals", "potions", "vegetables"};

inline constexpr std::string_view kLevels = "Levels";
inline constexpr std::string_view kFileName = "Items.json";

}  // namespace game::catalogue
