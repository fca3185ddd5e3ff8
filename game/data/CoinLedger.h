#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/System.h"
#include "game/data/CoinRule.h"

namespace engine {
class World;
}

namespace game {

// One change of the balance as the coin manager made it.
struct CoinMove {
  CoinRule rule;
  int32_t amount;  // earned > 0, spent < 0
  int32_t before, after;
};

// A check that coins move only by the rules of play. Added to a world (world.system<CoinLedger>())
// it hears every move of every coin manager there; a world without one keeps nothing.
// Every move must keep its rule and start from the balance the last one left (nothing wrote the
// balance by hand in between); an audit finds the balance where the moves left it and no more
// level rewards than levels gained since the audit before. The chain starts at the first move
// or audit, the count of levels at the first audit.
class CoinLedger : public engine::System {
public:
  explicit CoinLedger(engine::World&) {}

  void record(const CoinMove& move);
  // What broke since the last audit, in words; empty when every coin kept to the rules.
  std::string audit();
  // Moves by the operations called by name are the script's own while it sends them.
  void allowScriptMoves(bool allowed) { scriptMovesAllowed_ = allowed; }
  int64_t movesSeen() const { return seen_; }
  // The moves seen by one rule, for a run's figures.
  int64_t movesSeen(CoinRule rule) const { return byRule_[size_t(rule)]; }

private:
  std::string brokenRule(const CoinMove& move) const;

  std::string broken_;              // since the last audit
  std::optional<int32_t> balance_;  // where the last move or audit left it
  std::optional<int> level_;        // at the last audit
  int rewards_ = 0;                 // level rewards since the last audit
  bool scriptMovesAllowed_ = false;
  int64_t seen_ = 0;
  std::array<int64_t, kCoinRules> byRule_{};
};

}  // namespace game
