#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/data/FoodContainer.h"
#include "game/data/SlotMap.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The food bought and not yet eaten: a count per kind, stored as one string under "_items".
// The kitchen row shows a page of kinds; a unit on show is out of its count until the row is
// cleared, so a count always means the units not on show.
class InventoryManager : public engine::Component, public IGameManager {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override;

  // A damaged stored string loses only its bad entries: each is skipped (or merged, for a
  // kind given twice) with a log line.
  void Load();
  // Writes every kind with the units it has on show, so the store always holds what is owned.
  void Save();

  void AddItem(const std::string& name);
  // False for an absent kind; otherwise one less, never below 0, and the kind stays.
  bool RemoveItem(const std::string& name);
  // Drops every kind whose count is 0, freeing its slot for the next new kind.
  void DeleteItems();
  std::vector<std::string> GetItemList() const;
  int32_t GetItemCount(const std::string& name) const;

  // Puts the units on show back into their counts and empties the row.
  void HideFoodContainers();
  // Shows the page that starts at _moveIndex, then saves.
  void InstantiateItem();
  void MoveFoodLeft();
  void MoveFoodRight();
  // Refills the row after a food was taken from it.
  void FillEmptySlots();

  // An empty picture shows the count "0".
  void onUpdate() override;

  std::vector<FoodContainer> foodContainers;
  engine::AudioSource* _Global = nullptr;
  std::shared_ptr<engine::AudioClip> Click;
  int32_t _moveIndex = 0;
  engine::GameObject* PrvaSlika = nullptr;
  engine::GameObject* DrugaSlika = nullptr;
  engine::GameObject* TrecaSlika = nullptr;
  engine::Text* PrviText = nullptr;
  engine::Text* DrugiText = nullptr;
  engine::Text* TreciText = nullptr;

  ENGINE_OPERATIONS(InventoryManager, ENGINE_OP(MoveFoodLeft), ENGINE_OP(MoveFoodRight), ENGINE_OP(InstantiateItem),
                    ENGINE_OP(HideFoodContainers), ENGINE_OP(DeleteItems), ENGINE_OP(FillEmptySlots), ENGINE_OP(Save))

private:
  void loadEntry(std::string_view name, std::string_view count);
  void showKind(const std::string& name, FoodContainer& place);
  void playClick();
  // Kinds beyond one page make the arrows turn pages; with fewer they only refresh the row.
  bool pagesTurn() const;
  int32_t unitsOnShow(const std::string& name) const;
  int32_t lastPageStart() const;

  ManagerStatus status_ = ManagerStatus::Shutdown;
  SlotMap _items;
};

}  // namespace game
