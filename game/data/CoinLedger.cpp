/*
 * Checks each coin move against its rule and against the balance the previous move left. Problems
 * gather as text in broken_, and record goes on to the next move instead of stopping. An audit
 * hands that text over, adds its own checks of the current balance and level, and makes both the
 * starting point for the next stretch.
 */
#include "game/data/CoinLedger.h"

#include <algorithm>
#include <climits>

#include "game/base/Managers.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"

namespace game {

// The words open a sentence that brokenRule completes, as in "a purchase of 60 with 50 coins".
const char* coinRuleName(CoinRule rule) {
  switch (rule) {
    case CoinRule::Purchase: return "a purchase";
    case CoinRule::LevelReward: return "a level reward";
    case CoinRule::GamePayout: return "a game's payout";
    case CoinRule::WashPayout: return "a wash's payout";
    case CoinRule::Gift: return "the gift";
    case CoinRule::Script: return "an operation called by name";
  }
  return "no rule";
}

void CoinLedger::record(const CoinMove& move) {
  ++seen_;
  ++byRule_[size_t(move.rule)];
  if (balance_ && move.before != *balance_)
    broken_ += "the balance went from " + std::to_string(*balance_) + " to " + std::to_string(move.before) +
               " by no rule; ";
  if (const std::string broken = brokenRule(move); !broken.empty())
    broken_ += std::string(coinRuleName(move.rule)) + " " + broken + "; ";
  rewards_ += move.rule == CoinRule::LevelReward;
  // Taken over even from a move that broke a rule, so one wrong step is not reported again by the
  // next move.
  balance_ = move.after;
}

// What the move breaks of its own rule, empty when it keeps it.
std::string CoinLedger::brokenRule(const CoinMove& m) const {
  const std::string amount = std::to_string(m.amount);
  // Summed in 64 bits, then held to 0..INT32_MAX, so a balance stopped at either limit counts as
  // correct.
  const int64_t wanted = std::clamp<int64_t>(int64_t(m.before) + m.amount, 0, INT32_MAX);
  if (m.after != wanted) return "of " + amount + " took " + std::to_string(m.before) + " to " + std::to_string(m.after);
  switch (m.rule) {
    case CoinRule::Purchase:
      // The clamp above hides overspending: 60 spent from 50 gives 0 as wanted. This test catches
      // it, since 60 is more than 50.
      if (m.amount > 0 || -int64_t(m.amount) > m.before) return "of " + std::to_string(-int64_t(m.amount)) + " with " + std::to_string(m.before) + " coins";
      break;
    case CoinRule::LevelReward:
      if (m.amount < 0) return "of " + amount;
      break;
    case CoinRule::GamePayout:
      if (m.amount <= 0) return "of " + amount;
      break;
    case CoinRule::WashPayout:
      if (m.amount != kWashPayoutCoins) return "of " + amount;
      break;
    case CoinRule::Gift:
      if (m.amount != kGiftPayoutCoins) return "of " + amount;
      break;
    case CoinRule::Script:
      if (!scriptMovesAllowed_) return "of " + amount + " in play";
      break;
  }
  return {};
}

std::string CoinLedger::audit() {
  std::string broken = std::move(broken_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly for the next
  // stretch.
  broken_.clear();
  if (const CoinManager* coins = Managers::Coin()) {
    if (balance_ && coins->value != *balance_)
      broken += "the balance went from " + std::to_string(*balance_) + " to " + std::to_string(coins->value) +
                " by no rule; ";
    balance_ = coins->value;
  }
  if (const LevelManager* level = Managers::Level()) {
    // From level 3 to level 5 two rewards pass and a third is reported; fewer rewards than levels
    // are accepted. The first audit has no earlier level, so it only sets the start.
    if (level_ && rewards_ > level->level() - *level_)
      broken += "more level rewards than levels gained (" + std::to_string(rewards_) + " for " +
                std::to_string(level->level() - *level_) + "); ";
    level_ = level->level();
    rewards_ = 0;
  }
  if (broken.size() >= 2) broken.resize(broken.size() - 2);  // the last "; "
  return broken;
}

}  // namespace game
