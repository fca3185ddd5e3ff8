#include "game/data/CoinManager.h"

#include <string>

#include "engine/core/CsMath.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {
constexpr int kStartingCoins = 50;
const std::string kCoinsKey = "coins";
}  // namespace

void CoinManager::Startup() {
  value = engine::Prefs::active().getInt(kCoinsKey, kStartingCoins);
  refreshDisplays();
  status_ = ManagerStatus::Started;
}

void CoinManager::AddCoins(int32_t amount) {
  value = engine::cs::wrapAdd(value, amount);
  store();
  if (world().activeSceneIndex() == scenes::kMainSceneIndex) refreshDisplays();
}

void CoinManager::RemoveCoins(int32_t amount) {
  value = engine::cs::wrapSub(value, amount);
  store();
  refreshDisplays();
}

void CoinManager::onUpdate() {
  // Only a started manager: a house whose catalogue failed must leave the save alone.
  if (status_ != ManagerStatus::Started) return;
  AddCoins(1);
  RemoveCoins(1);
}

void CoinManager::store() const { engine::Prefs::active().setInt(kCoinsKey, value); }

void CoinManager::refreshDisplays() {
  const std::string shown = std::to_string(value);
  if (coinDisplay) coinDisplay->setText(shown);
  if (coinDisplaySupermarket) coinDisplaySupermarket->setText(shown);
}

}  // namespace game
