#include "game/data/CoinManager.h"

#include <algorithm>
#include <string>

#include "engine/core/CsMath.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "game/base/SceneIds.h"
#include "game/data/CoinLedger.h"

namespace game {
namespace {
constexpr int kStartingCoins = 50;
const std::string kCoinsKey = "coins";
}  // namespace

void CoinManager::Startup() {
  value = engine::Prefs::active().getInt(kCoinsKey, kStartingCoins);
  if (value < 0) {
    engine::Log::warning("Stored coins " + std::to_string(value) + " are below 0; the balance starts at 0");
    value = 0;
  }
  refreshDisplays();
  status_ = ManagerStatus::Started;
}

void CoinManager::earn(int32_t amount, CoinRule rule) {
  const int32_t before = value;
  value = std::max(0, engine::cs::saturatingAdd(value, amount));
  moved(rule, amount, before);
  store();
  if (world().activeSceneIndex() == scenes::kMainSceneIndex) refreshDisplays();
}

void CoinManager::spend(int32_t amount, CoinRule rule) {
  const int32_t before = value;
  // Callers check the balance first; a balance never goes below 0 all the same.
  value = std::max(0, engine::cs::saturatingSub(value, amount));
  moved(rule, -amount, before);
  store();
  refreshDisplays();
}

void CoinManager::moved(CoinRule rule, int32_t amount, int32_t before) {
  if (auto* ledger = world().findSystem<CoinLedger>()) ledger->record({rule, amount, before, value});
}

void CoinManager::onUpdate() {
  // Only a started manager: a house whose catalogue failed must leave the save alone.
  if (status_ != ManagerStatus::Started) return;
  // One in and one out: the balance stays, is rewritten and shown even when another part
  // changed `value` directly. Done without the sums, which would stop at the limit.
  store();
  refreshDisplays();
}

void CoinManager::store() const { engine::Prefs::active().setInt(kCoinsKey, value); }

void CoinManager::refreshDisplays() {
  const std::string shown = std::to_string(value);
  if (coinDisplay) coinDisplay->setText(shown);
  if (coinDisplaySupermarket) coinDisplaySupermarket->setText(shown);
}

}  // namespace game
