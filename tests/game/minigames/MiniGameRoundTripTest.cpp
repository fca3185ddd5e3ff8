// Whole visits: a player leaves the house for a game, plays it to game over with a known seed,
// is paid into the store, goes home, and the house applies the time away and the play points.
// The same seed and the same taps give the same score and the same physics every time.
#include <gtest/gtest.h>

#include <cmath>

#include "MiniGamePlay.h"
#include "engine/core/CsMath.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/data/CoinManager.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/towerjump/TowerJumpMain.h"
#include "game/minigames/whackamole/MoleScript.h"
#include "game/minigames/whackamole/WhackAMoleMain.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"

namespace minigames_test {
namespace {

using game::TowerJumpMain;
using game::WhackAMoleMain;

constexpr float kFrame = 1.f / 60;
constexpr int kMaxFrames = 60 * 240;
constexpr int64_t kMinutesInTheGame = 10;

// What one visit ended with.
struct Outcome {
  int score = 0;
  int coins = 0;
  uint64_t hash = 0;
  bool operator==(const Outcome&) const = default;
};

class RoundTrip : public MiniGamePlay {
protected:
  // The player taps every mole as soon as it is up, except those of the two corner holes
  // (back left, front right): those cost the lives.
  Outcome playWhackAMole() {
    enterGame(game::GameMiniMAnager::kWhackAMoleScene, true);
    game.click("StartPlay");
    for (int f = 0; f < kMaxFrames && WhackAMoleMain::gameOn; ++f) {
      game::MoleScript* target = nullptr;
      const auto& moles = WhackAMoleMain::Instance->moles;
      for (size_t i = 1; i + 1 < moles.size(); ++i)
        if (moles[i]->isActive && moles[i]->isUp && !moles[i]->isHit && moles[i]->gameObject().name() == "Mole")
          target = moles[i];
      if (target)
        game.harness().tap(game.harness().screenPointOf(target->gameObject()));
      else
        game.step(1, kFrame);
    }
    uint64_t hash = 0;
    for (game::MoleScript* m : WhackAMoleMain::Instance->moles)
      hash = hash * 31 + uint64_t(std::lround(m->speed * 1000)) + (m->isActive ? 7 : 0);
    return {WhackAMoleMain::totalPoints, coinsEarned(), hash};
  }

  // The player jumps each platform as it comes close, six times, then stands still and is
  // knocked off by the seventh.
  Outcome playTowerJump() {
    enterGame(game::GameMiniMAnager::kTowerJumpScene);
    game.click("StartPlay");
    TowerJumpMain& main = *TowerJumpMain::Instance;
    const engine::Vec2 middle{float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2};
    for (int f = 0; f < kMaxFrames && !shown(main.gameOverMenu); ++f) {
      const engine::Transform& platform = *main.platforms.back();
      const engine::Rigidbody2D& figure = *main.player;
      const float gap = std::fabs(platform.position().x - figure.position().x) - 2.25f;
      const bool standing = std::fabs(figure.velocity().y) < 0.01f;
      if (TowerJumpMain::score < 6 && standing && gap > 0 && gap < 0.6f)
        game.harness().tap(middle);
      else
        game.step(1, kFrame);
    }
    return {TowerJumpMain::score, coinsEarned(), game.world().system<engine::Physics2D>().stateHash()};
  }

  // Stays in the game a while, then goes home; the house applies both.
  void goHomeAfterMinutes() {
    game.clock().advance(kMinutesInTheGame * 60);
    game.click("GameOverHome");
    game.run(0.3f, 0.05f);
  }
};

TEST_F(RoundTrip, AWhackAMolePlayToGameOverPaysItsScoreAndTheHouseCountsTheVisit) {
  const Outcome outcome = playWhackAMole();
  ASSERT_TRUE(menuShown("GameOverMenu"));
  EXPECT_EQ(outcome.score, 8) << "seed " << kSeed;
  EXPECT_EQ(outcome.coins, outcome.score) << "one coin a mole, into the store";
  EXPECT_EQ(WhackAMoleMain::lifes, 0);

  const float bonus = game.prefs().getFloat("valuePlay", -1);
  EXPECT_GT(bonus, 5) << "the play points grew with the time in the game";
  goHomeAfterMinutes();
  ASSERT_EQ(game.world().activeSceneIndex(), 1);
  EXPECT_EQ(game::Managers::Coin()->value, coinsBefore + outcome.score);
  const float away = kMinutesInTheGame * 60;
  EXPECT_NEAR(game.eat().value, 60 - away / game.eat().decSpeed, 1.01f);
  EXPECT_NEAR(game.play().value, 60 + bonus - away / game.play().decSpeed, 1.01f);
}

TEST_F(RoundTrip, ATowerJumpPlayToGameOverPaysItsScoreAndTheHouseCountsTheVisit) {
  const Outcome outcome = playTowerJump();
  EXPECT_EQ(outcome.score, 6);
  EXPECT_EQ(outcome.coins, 6);
  const float bonus = game.prefs().getFloat("valuePlay", -1);
  goHomeAfterMinutes();
  ASSERT_EQ(game.world().activeSceneIndex(), 1);
  EXPECT_EQ(game::Managers::Coin()->value, coinsBefore + 6);
  EXPECT_NEAR(game.play().value, 60 + bonus - kMinutesInTheGame * 60 / game.play().decSpeed, 1.01f);
}

// Two runs of each game, each in a fresh game with the same seed and the same player.
TEST(MiniGameDeterminism, TheSameSeedAndTapsGiveTheSameScoreAndPhysicsEveryRun) {
  struct Runner : RoundTrip {
    void TestBody() override {}
    using RoundTrip::playTowerJump;
    using RoundTrip::playWhackAMole;
  };
  Outcome moleRuns[2], towerRuns[2];
  for (Outcome& o : moleRuns) {
    WhackAMoleMain::resetStatics();
    Runner r;
    o = r.playWhackAMole();
  }
  for (Outcome& o : towerRuns) {
    TowerJumpMain::resetStatics();
    Runner r;
    o = r.playTowerJump();
  }
  EXPECT_EQ(moleRuns[0], moleRuns[1]);
  EXPECT_EQ(towerRuns[0], towerRuns[1]);
  EXPECT_NE(towerRuns[0].hash, 0u);
}

}  // namespace
}  // namespace minigames_test
