/*
 * Turns leaving the main scene into one string request that goes out through Ads::SendNotif. The
 * disable and quit hooks both go through SetNotifs, which checks the scene first.
 */
#include "game/plugin/NotificationManager.h"

#include "engine/core/CsMath.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/plugin/Ads.h"
#include "game/base/SceneIds.h"

namespace game {

NotificationManager* NotificationManager::instance = nullptr;

void NotificationManager::onCreate() {
  if (!instance) instance = this;
}

void NotificationManager::onDestroy() {
  // Only the registered object clears the pointer, so destroying a second manager leaves the first
  // one reachable.
  if (instance == this) instance = nullptr;
}

// The house is the scene the game is left from; the other scenes return to it.
void NotificationManager::SetNotifs() {
  if (world().activeSceneName() != scenes::kMainSceneName) return;
  ListFloats = {};
  Ads::SendNotif(request());
}

// Each slot is followed by its own "_", so the slots need no separator before IsSleep. With
// IsSleep 0 and isNotifx 1 the text ends in "_0_1".
std::string NotificationManager::request() const {
  std::string joined;
  for (float slot : ListFloats) joined += engine::cs::formatGeneral(slot) + "_";
  return joined + std::to_string(IsSleep) + "_" + std::to_string(isNotifx);
}

void NotificationManager::onQuit() {
  engine::Log::debug("OnApplicationQuitttttttttt");
  SetNotifs();
}

void NotificationManager::onDisable() {
  engine::Log::debug("OnDisableeee");
  SetNotifs();
}

}  // namespace game
