#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/core/PrefsManager.h"
#include "game/core/StartupError.h"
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
#include "game/scenes/MainSceneContext.h"
#include "game/scenes/MainSceneParts.h"

namespace game::scenes {

void addManagers(engine::GameObject& bootstrap) {
  bootstrap.addComponent<Managers>();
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
