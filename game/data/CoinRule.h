#pragma once
#include <cstddef>
#include <cstdint>

namespace game {

// Every way the balance moves. Each change names its rule, so a ledger can trace every coin to
// one (CoinLedger); Script is the operations called by name (input scripts, screenshot set-ups).
enum class CoinRule { Purchase, LevelReward, GamePayout, WashPayout, Gift, Script };
constexpr size_t kCoinRules = 6;

// The rules that pay a fixed sum; prices and level rewards come from the catalogue.
constexpr int32_t kWashPayoutCoins = 3;
constexpr int32_t kGiftPayoutCoins = 50;

const char* coinRuleName(CoinRule rule);

}  // namespace game
