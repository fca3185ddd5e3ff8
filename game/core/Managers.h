#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/IGameManager.h"

namespace engine {
class GameObject;
}

namespace game {

class DatabaseManager;
class PlayerManager;
class CoinManager;
class LevelManager;
class InventoryManager;
class PrefsManager;
class RoomManager;
class FoodShelfManager;
class ArrangementManager;
class WardrobeMenager;

// The registry of the house's managers, on the bootstrap object of the main scene. The
// references stay set after the main scene is left, so mini-games still pay through Coin().
class Managers : public engine::Component {
public:
  static DatabaseManager* Database() { return database_; }
  static PlayerManager* Player() { return player_; }
  static CoinManager* Coin() { return coin_; }
  static LevelManager* Level() { return level_; }
  static InventoryManager* Inventory() { return inventory_; }
  static PrefsManager* Prefs() { return prefs_; }
  static RoomManager* Room() { return room_; }
  static FoodShelfManager* FoodShelf() { return foodShelf_; }
  static ArrangementManager* Arrangement() { return arrangement_; }
  static WardrobeMenager* Wardrobe() { return wardrobe_; }
  // Clears the registry between tests; a real run never needs it.
  static void resetStatics();

  const std::vector<IGameManager*>& startSequence() const { return _startSequence; }
  bool startupFinished() const { return startupFinished_; }
  // Why the house did not start; empty while all is well.
  const std::string& startupFailure() const { return startupFailure_; }
  // For the scene builder, before the scene is born: something the house needs is broken,
  // so no manager starts and the player is told why.
  void refuseStartup(std::string message) { refusal_ = std::move(message); }

  void onCreate() override;

private:
  engine::Routine StartupManagers();
  // Starts the managers in order; the message of the first that cannot start, or empty.
  std::string startEach();
  // Stops the house where it is: nothing more is saved, nothing else runs, and the
  // start-up error panel shows the message.
  void haltStartup(const std::string& message);
  void stopTheRestOfTheScene(const engine::GameObject* keep);
  void showFailure(engine::GameObject& panel, const std::string& message);

  std::vector<IGameManager*> _startSequence;
  bool startupFinished_ = false;
  std::string refusal_;
  std::string startupFailure_;

  static DatabaseManager* database_;
  static PlayerManager* player_;
  static CoinManager* coin_;
  static LevelManager* level_;
  static InventoryManager* inventory_;
  static PrefsManager* prefs_;
  static RoomManager* room_;
  static FoodShelfManager* foodShelf_;
  static ArrangementManager* arrangement_;
  static WardrobeMenager* wardrobe_;
};

}  // namespace game
