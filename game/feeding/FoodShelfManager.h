#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/data/Food.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class TextLabel;
}  // namespace engine

namespace game {

// The supermarket's shop front: one food category a page, laid on three shelves with a price
// and a restore tag under each, paged by two arrows in a ring. Bought copies wait in the cart
// until the player goes back to the kitchen.
class FoodShelfManager : public engine::Component, public IGameManager {
public:
  static constexpr int32_t kPotionsPage = 6;

  ManagerStatus status() const override { return status_; }
  void Startup() override;

  // Lays out the page at that index of foodTypes; the shelf counters must be 0.
  void AddFood(int foodTypeIndex);
  void NextShelf();
  void PreviousShelf();
  void DestroyFoodFromCart();

  // The page order, as the catalogue names the categories; the potions page is at index 6.
  std::vector<std::string> foodTypes{"fruits", "vegetables", "meals", "fast-food", "desserts", "drinks", "potions"};
  std::vector<engine::GameObject*> foodContainers;
  std::vector<engine::GameObject*> foodShelf1, foodShelf2, foodShelf3;
  engine::TextLabel* shelf1Price = nullptr;
  engine::TextLabel* shelf2Price = nullptr;
  engine::TextLabel* shelf3Price = nullptr;
  engine::TextLabel* shelf1Restors = nullptr;
  engine::TextLabel* shelf2Restors = nullptr;
  engine::TextLabel* shelf3Restors = nullptr;
  engine::TextLabel* FoodTypeDisplay = nullptr;
  // The template path of a bought copy.
  std::string foodTemplate;
  std::vector<engine::GameObject*> foodInCart;
  engine::GameObject* Background = nullptr;
  engine::GameObject* ShelfPrice1 = nullptr;
  engine::GameObject* ShelfPrice2 = nullptr;
  engine::GameObject* ShelfPrice3 = nullptr;
  engine::GameObject* ShelfRestor1 = nullptr;
  engine::GameObject* ShelfRestor2 = nullptr;
  engine::GameObject* ShelfRestor3 = nullptr;
  engine::AudioSource* _Global = nullptr;
  std::shared_ptr<engine::AudioClip> Click;

  int32_t foodTypeIndex() const { return _foodTypeIndex; }
  const FoodList& food() const { return _food; }

  // "fast-food" -> "Fast Food", "fruits" -> "Fruits".
  static std::string pageTitle(const std::string& category);

  void onDestroy() override;

  ENGINE_OPERATIONS(FoodShelfManager, ENGINE_OP(NextShelf), ENGINE_OP(PreviousShelf), ENGINE_OP(DestroyFoodFromCart),
                    ENGINE_OP(AddFood))

private:
  struct Shelf {
    std::vector<engine::GameObject*>* slots;
    int32_t* count;
    int32_t* price;
    int32_t* restors;
    engine::TextLabel* priceLabel;
    engine::TextLabel* restorsLabel;
  };
  std::array<Shelf, 3> shelves();
  void place(const std::string& category, const Food& food, size_t index);
  void showLabelHolders(bool shown);
  void setWall(const char* material);
  void maskPotionSlots();
  void hideEmptySlots();
  void centreLoneFoods();
  void writeLabels();
  void turnPage(int32_t by);
  bool masked(const engine::GameObject* slot) const;

  ManagerStatus status_ = ManagerStatus::Shutdown;
  FoodList _food;
  int32_t _foodTypeIndex = 0;
  int32_t _shelfSpacesCnt = 0;
  int32_t _shelf1Cnt = 0, _shelf2Cnt = 0, _shelf3Cnt = 0;
  int32_t _shelf1Price = 0, _shelf2Price = 0, _shelf3Price = 0;
  int32_t _shelf1Restors = 0, _shelf2Restors = 0, _shelf3Restors = 0;
  // Slots the potions page keeps empty, whatever the catalogue puts there.
  std::vector<const engine::GameObject*> masked_;
};

}  // namespace game
