#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"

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

class ArrangementView;
class PlayerView;
class RoomView;
class WardrobeView;

// One manager as the registry keeps it: typed for the folders that see its class, and as the
// start-up contract. The house's builder, which sees every manager's type, fills it.
template <class T>
struct ManagerSlot {
  T* manager = nullptr;
  IGameManager* startable = nullptr;
};

// The ten managers of one house, and the views of them that folders below their owners read.
struct HouseManagers {
  ManagerSlot<DatabaseManager> Database;
  ManagerSlot<PlayerManager> Player;
  ManagerSlot<CoinManager> Coin;
  ManagerSlot<LevelManager> Level;
  ManagerSlot<InventoryManager> Inventory;
  ManagerSlot<PrefsManager> Prefs;
  ManagerSlot<RoomManager> Room;
  ManagerSlot<FoodShelfManager> FoodShelf;
  ManagerSlot<ArrangementManager> Arrangement;
  ManagerSlot<WardrobeMenager> Wardrobe;
  RoomView* roomView = nullptr;
  PlayerView* playerView = nullptr;
  ArrangementView* arrangementView = nullptr;
  WardrobeView* wardrobeView = nullptr;
};

// The managers that stand in for the house's coins, level and store once the house is left,
// on a persistent object of their own that sleeps (inactive) while a house is loaded.
struct LastingManagers {
  engine::GameObject* object = nullptr;
  ManagerSlot<CoinManager> Coin;
  ManagerSlot<LevelManager> Level;
  ManagerSlot<PrefsManager> Prefs;
};

// The registry of the house's managers, on the bootstrap object of the main scene.
//
// It never points at a manager that is gone. When the house is unloaded, every entry is
// cleared except Coin(), Level() and Prefs(): those move to the lasting managers, started
// from the store the house has just written, so a mini-game, the makeup scene or a reward
// arriving late still pays coins and reads the level and the store, and the next house reads
// the new balance. Player(), Room() and the others answer nullptr until a house is loaded
// again; callers outside the house check for it.
//
// The registry sits below every manager's folder, so it cannot look them up by type itself:
// the builder that adds the managers sets `lookUp`, and creation asks it for them.
class Managers : public engine::Component {
public:
  static DatabaseManager* Database() { return house_.Database.manager; }
  static PlayerManager* Player() { return house_.Player.manager; }
  static CoinManager* Coin() { return house_.Coin.manager; }
  static LevelManager* Level() { return house_.Level.manager; }
  static InventoryManager* Inventory() { return house_.Inventory.manager; }
  static PrefsManager* Prefs() { return house_.Prefs.manager; }
  static RoomManager* Room() { return house_.Room.manager; }
  static FoodShelfManager* FoodShelf() { return house_.FoodShelf.manager; }
  static ArrangementManager* Arrangement() { return house_.Arrangement.manager; }
  static WardrobeMenager* Wardrobe() { return house_.Wardrobe.manager; }
  // The same managers as the folders below their owners see them.
  static RoomView* roomView() { return house_.roomView; }
  static PlayerView* playerView() { return house_.playerView; }
  static ArrangementView* arrangementView() { return house_.arrangementView; }
  static WardrobeView* wardrobeView() { return house_.wardrobeView; }
  // The bootstrap object that carries them all: a by-name operation sent here reaches
  // whichever manager has it.
  static engine::GameObject* object() { return object_; }
  // Clears the registry between tests; a real run never needs it.
  static void resetStatics();

  // Finds the managers on the bootstrap object; set by the builder before the scene is born.
  HouseManagers (*lookUp)(engine::GameObject& bootstrap) = nullptr;
  // The builder hands over the lasting managers (made once per run) with the look-up.
  static void keepAfterTheHouse(const LastingManagers& lasting) { lasting_ = lasting; }
  // The lasting managers' object goes (the run ends): nothing may point at them any more.
  static void forgetLasting();

  const std::vector<IGameManager*>& startSequence() const { return _startSequence; }
  bool startupFinished() const { return startupFinished_; }
  // Why the house did not start; empty while all is well.
  const std::string& startupFailure() const { return startupFailure_; }
  // For the scene builder, before the scene is born: something the house needs is broken,
  // so no manager starts and the player is told why.
  void refuseStartup(std::string message) { refusal_ = std::move(message); }

  void onCreate() override;
  void onQuit() override;
  void onDestroy() override;

private:
  engine::Routine StartupManagers();
  // Starts the managers in order; the message of the first that cannot start, or empty.
  std::string startEach();
  // Stops the house where it is: nothing more is saved, nothing else runs, and the
  // start-up error panel shows the message.
  void haltStartup(const std::string& message);
  void stopTheRestOfTheScene(const engine::GameObject* keep);
  void showFailure(engine::GameObject& panel, const std::string& message);
  // The house is going: Coin, Level and Prefs move to the lasting managers, the rest clear.
  static void handOverToLasting();

  std::vector<IGameManager*> _startSequence;
  bool startupFinished_ = false;
  std::string refusal_;
  std::string startupFailure_;

  static HouseManagers house_;
  static engine::GameObject* object_;
  static LastingManagers lasting_;
  // The app is quitting: nothing is handed over, the lasting managers go too.
  static bool quitting_;
};

}  // namespace game
