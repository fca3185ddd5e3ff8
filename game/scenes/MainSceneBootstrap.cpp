/*
 * Puts the house's managers on the bootstrap object, gives Managers the function that finds them
 * there and loads the needs' tuning into them. addManagers must run before tuneNeeds, which uses
 * the components without a null check. Beside the bootstrap's own set, a persistent, inactive
 * keeper object holds a second coin, level and prefs manager.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/base/LastHouse.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/base/PrefsManager.h"
#include "game/base/StartupError.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/CoinManager.h"
#include "game/data/DatabaseManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/feeding/FoodShelfManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/NeedTuning.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/Stroksi.h"
#include "game/needs/WCManager.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/scenes/MainSceneParts.h"

namespace game::scenes {
namespace {

// One component fills both members of the slot; if the object has no T, both are null.
template <class T>
ManagerSlot<T> slotOf(const engine::GameObject& bootstrap) {
  T* manager = bootstrap.getComponent<T>();
  return {manager, manager};
}

constexpr const char* kLastHouseName = "LastHouse";

}  // namespace

// Looks on `bootstrap` alone, so a manager that is not there gives an empty slot and no error. The
// views at the end are read from slots filled above, so they must stay below them.
HouseManagers findHouseManagers(engine::GameObject& bootstrap) {
  HouseManagers house;
  house.Database = slotOf<DatabaseManager>(bootstrap);
  house.Player = slotOf<PlayerManager>(bootstrap);
  house.Coin = slotOf<CoinManager>(bootstrap);
  house.Level = slotOf<LevelManager>(bootstrap);
  house.Inventory = slotOf<InventoryManager>(bootstrap);
  house.Prefs = slotOf<PrefsManager>(bootstrap);
  house.Room = slotOf<RoomManager>(bootstrap);
  house.FoodShelf = slotOf<FoodShelfManager>(bootstrap);
  house.Arrangement = slotOf<ArrangementManager>(bootstrap);
  house.Wardrobe = slotOf<WardrobeMenager>(bootstrap);
  house.roomView = house.Room.manager;
  house.playerView = house.Player.manager;
  house.arrangementView = house.Arrangement.manager;
  house.wardrobeView = house.Wardrobe.manager;
  return house;
}

// The keeper is inactive and persistent, and is looked up with findAny, so a later call gets the
// same object with its managers instead of making a second one.
LastingManagers lastingManagers(engine::World& world) {
  engine::GameObject* keeper = world.findAny(kLastHouseName);
  if (!keeper) {
    keeper = &world.createObject(kLastHouseName);
    world.setPersistent(*keeper);
    // Comes before the addComponent calls, so no manager is ever added to an active keeper.
    keeper->setActive(false);
    keeper->addComponent<LastHouse>();
    keeper->addComponent<PrefsManager>();
    keeper->addComponent<CoinManager>();
    keeper->addComponent<LevelManager>();
  }
  return {keeper, slotOf<CoinManager>(*keeper), slotOf<LevelManager>(*keeper), slotOf<PrefsManager>(*keeper)};
}

void addManagers(engine::GameObject& bootstrap) {
  // Only stores the function: the managers it looks for are added further down, so it must not be
  // called for a full result before addManagers ends.
  bootstrap.addComponent<Managers>().lookUp = findHouseManagers;
  Managers::keepAfterTheHouse(lastingManagers(bootstrap.world()));
  bootstrap.addComponent<PrefsManager>();
  bootstrap.addComponent<PlayerManager>();
  bootstrap.addComponent<EatManager>();
  bootstrap.addComponent<PlayManager>();
  bootstrap.addComponent<SleepManager>();
  bootstrap.addComponent<WCManager>();
  bootstrap.addComponent<Stroksi>();
  bootstrap.addComponent<DatabaseManager>();
  bootstrap.addComponent<CoinManager>();
  bootstrap.addComponent<LevelManager>();
  bootstrap.addComponent<InventoryManager>();
  bootstrap.addComponent<RoomManager>();
  bootstrap.addComponent<FoodShelfManager>();
  bootstrap.addComponent<ArrangementManager>();
  bootstrap.addComponent<WardrobeMenager>();
}

// The tuning is loaded whole before the first applyTo, so if load throws a StartupError no manager
// has been changed; startup is then refused with the error's text. Exceptions of other types pass
// through to the caller.
void tuneNeeds(MainSceneContext& ctx) {
  engine::GameObject& bootstrap = ctx.bootstrap;
  try {
    const NeedTuning tuning = NeedTuning::load();
    tuning.eat.applyTo(*bootstrap.getComponent<EatManager>());
    tuning.play.applyTo(*bootstrap.getComponent<PlayManager>());
    tuning.sleep.applyTo(*bootstrap.getComponent<SleepManager>());
    tuning.wc.applyTo(*bootstrap.getComponent<WCManager>());
    bootstrap.getComponent<Stroksi>()->DecSpeed = tuning.stroksiDecSpeed;
  } catch (const StartupError& error) {
    bootstrap.getComponent<Managers>()->refuseStartup(error.what());
  }
}

}  // namespace game::scenes
