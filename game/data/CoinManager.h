#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/data/CoinRule.h"

namespace engine {
class Text;
class TextLabel;
}  // namespace engine

namespace game {

// The coin balance: stored under "coins", shown on the HUD and in the supermarket.
// Other code reads `value` and tests it before spending; every change goes through earn or
// spend with its rule (a CoinLedger in the world hears each one). Tests set `value` to arrange
// a balance.
class CoinManager : public engine::Component, public IGameManager {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override;

  // The displays follow only while the house is the loaded scene; a mini-game paying
  // through the manager left in the registry changes the balance and the store only.
  // Saturates at the limit.
  void earn(int32_t amount, CoinRule rule);
  // Never refuses: callers test `value` against the price first.
  void spend(int32_t amount, CoinRule rule);
  // The operations by name (input scripts, the screenshots' set-ups).
  void AddCoins(int32_t amount) { earn(amount, CoinRule::Script); }
  void RemoveCoins(int32_t amount) { spend(amount, CoinRule::Script); }

  // Rewrites the balance every frame, so the displays catch direct changes of `value`.
  void onUpdate() override;

  engine::Text* coinDisplay = nullptr;
  engine::TextLabel* coinDisplaySupermarket = nullptr;  // stands in the supermarket room
  int32_t value = 0;

  ENGINE_OPERATIONS(CoinManager, ENGINE_OP(AddCoins), ENGINE_OP(RemoveCoins))

private:
  void moved(CoinRule rule, int32_t amount, int32_t before);
  void store() const;
  void refreshDisplays();

  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
