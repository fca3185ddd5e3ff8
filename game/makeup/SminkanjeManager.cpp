/*
 * Keeps brush ownership in the store as one integer per category prefix and index, and mirrors it
 * in the records, locks and colliders. A CheckStates call selects the category, Buy then selects
 * an index and shows its price, and BuyForCoins or BuyForAds unlocks whatever that pair points to.
 * Coins go through the shared coin manager when there is one and straight to the store otherwise,
 * with MainCoin as the displayed copy.
 */
#include "game/makeup/SminkanjeManager.h"

#include <algorithm>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/base/SceneIds.h"
#include "game/data/CoinManager.h"
#include "game/makeup/SminkaSelect.h"
#include "game/plugin/Ads.h"

namespace game {
namespace {

constexpr const char* kCoinsKey = "coins";
constexpr int kFirstCoins = 50;

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

SminkanjeManager* SminkanjeManager::instance = nullptr;

void SminkanjeManager::onCreate() { instance = this; }

void SminkanjeManager::onDestroy() {
  // Clears the pointer only if it is still this one, so a manager created later stays reachable
  // when an older one is destroyed.
  if (instance == this) instance = nullptr;
}

void SminkanjeManager::onStart() {
  const CoinManager* coins = Managers::Coin();
  // With no coin manager, a missing key counts as 50 coins and a negative stored balance as 0.
  MainCoin = coins ? coins->value : std::max(0, engine::Prefs::active().getInt(kCoinsKey, kFirstCoins));
  showCoins();
  engine::Prefs& prefs = engine::Prefs::active();
  const std::string n = std::to_string(tmpbroj);
  // Marks index tmpbroj as owned in each category; with tmpbroj 0 this sets "SnimanjeK0" and its
  // siblings. It must come before the check below, which reads these keys.
  for (const char* prefix : {"SnimanjeK", "SnimanjeS", "SnimanjeM", "SnimanjeR"}) prefs.setInt(prefix + n, 1);
  CheckStatesKarmin();
}

template <class Record>
void SminkanjeManager::checkStates(std::vector<Record>& list, const char* prefix, int state) {
  // Buy, selected() and keyPrefix() depend on this, so it has to match the list being shown.
  WhatState = state;
  const engine::Prefs& prefs = engine::Prefs::active();
  for (size_t n = 0; n < list.size(); ++n) {
    Record& record = list[n];
    record.Snimanje = prefs.getInt(prefix + std::to_string(n), 0);
    const bool owned = record.Snimanje != 0;
    setShown(record.LockImage, !owned);
    // The collider is on for owned brushes only, the opposite of the lock image.
    if (record.Objekat) record.Objekat->setEnabled(owned);
  }
}

void SminkanjeManager::CheckStatesKarmin() { checkStates(KarminLista, "SnimanjeK", kLipstick); }
void SminkanjeManager::CheckStatesSenka() { checkStates(SenkaLista, "SnimanjeS", kEyeShadow); }
void SminkanjeManager::CheckStatesRumenilo() { checkStates(RumeniloLista, "SnimanjeR", kBlush); }

const char* SminkanjeManager::keyPrefix() const {
  if (WhatState == kBlush) return "SnimanjeR";
  if (WhatState == kEyeShadow) return "SnimanjeS";
  return "SnimanjeK";
}

// Any category value other than blush or eye shadow falls back to lipstick, as in keyPrefix(), so
// record and key stay in step. The result points into the list and is good only until that list is
// resized.
MakeupBrushRecord* SminkanjeManager::selected() {
  const auto pick = [this](auto& list) -> MakeupBrushRecord* {
    // The sign is tested before the cast, since -1 would turn into a huge size_t. With five
    // records, indexes 0 to 4 pass and 5 gives null.
    return KojBroj >= 0 && size_t(KojBroj) < list.size() ? &list[size_t(KojBroj)] : nullptr;
  };
  if (WhatState == kBlush) return pick(RumeniloLista);
  if (WhatState == kEyeShadow) return pick(SenkaLista);
  return pick(KarminLista);
}

void SminkanjeManager::Buy(int Broj) {
  if (sminkaa) sminkaa->ugasi();
  // Set before selected(), which looks the record up by this index.
  KojBroj = Broj;
  setShown(BuyPanel, true);
  const MakeupBrushRecord* record = selected();
  if (CenaTeks) CenaTeks->setText(record ? std::to_string(record->Pare) : "");
}

void SminkanjeManager::showCategoryButtons() {
  if (sminkaa) setShown(sminkaa->Dugmici, true);
}

// Writes the key without saving the store; the callers do that, BuyForCoins through spend() and
// BuyForAds directly.
void SminkanjeManager::unlock(MakeupBrushRecord& record) {
  record.Snimanje = 1;
  engine::Prefs::active().setInt(keyPrefix() + std::to_string(KojBroj), 1);
  setShown(record.LockImage, false);
  if (record.Objekat) record.Objekat->setEnabled(true);
  setShown(BuyPanel, false);
}

void SminkanjeManager::BuyForCoins() {
  showCategoryButtons();
  MakeupBrushRecord* record = selected();
  // A price equal to the balance passes: 50 coins buy a brush costing 50 and leave 0, while 49
  // coins just close the panel.
  if (!record || MainCoin < record->Pare) {
    setShown(BuyPanel, false);
    return;
  }
  unlock(*record);
  spend(record->Pare);
}

// Unlocks nothing by itself; BuyForAds does that.
void SminkanjeManager::GledajVideo() { Ads::DisplayVideo("Sminka"); }

// The reward break's payment: the brush chosen before the break opens for nothing.
void SminkanjeManager::BuyForAds() {
  showCategoryButtons();
  if (MakeupBrushRecord* record = selected()) unlock(*record);
  engine::Prefs::active().save();
  setShown(BuyPanel, false);
}

void SminkanjeManager::UgasiPanel() {
  setShown(BuyPanel, false);
  showCategoryButtons();
}

// Through the house's lasting coin manager, which writes the store, so the house finds the
// balance when the player goes back; straight into the store when no house ran before.
void SminkanjeManager::AddCoins(int Kolko) {
  if (CoinManager* coins = Managers::Coin()) {
    coins->earn(Kolko, CoinRule::Script);
    // Read back instead of computed, so the display follows what the manager really holds.
    MainCoin = coins->value;
  } else {
    MainCoin = std::max(0, engine::cs::saturatingAdd(MainCoin, Kolko));
    engine::Prefs::active().setInt(kCoinsKey, MainCoin);
  }
  engine::Prefs::active().save();
  showCoins();
}

void SminkanjeManager::spend(int32_t price) {
  if (CoinManager* coins = Managers::Coin()) {
    coins->spend(price, CoinRule::Purchase);
    MainCoin = coins->value;
  } else {
    // The subtraction saturates instead of wrapping, and the balance is held at 0 or more.
    MainCoin = std::max(0, engine::cs::saturatingSub(MainCoin, price));
    engine::Prefs::active().setInt(kCoinsKey, MainCoin);
  }
  engine::Prefs::active().save();
  showCoins();
}

void SminkanjeManager::showCoins() {
  if (PareMainText) PareMainText->setText(std::to_string(MainCoin));
}

void SminkanjeManager::GotoMain() { world().loadScene(scenes::kMainSceneIndex); }

}  // namespace game
