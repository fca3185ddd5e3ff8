// Whole visits to the number shooter, drop the box and color switch: a player leaves the house
// for the game, plays it to game over with a known seed, is paid into the store, goes home,
// and the house applies the time away and the play points.
#include <gtest/gtest.h>

#include <cmath>

#include "MiniGamePlay.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/CoinManager.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/colorswitch/ColorSwitch.h"
#include "game/minigames/colorswitch/SwitchScript.h"
#include "game/minigames/dropthebox/DropTheBox.h"
#include "game/minigames/dropthebox/RopeSwing.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"
#include "game/minigames/numbershooter/ObstacleScript.h"
#include "game/minigames/numbershooter/ObstaclesManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"

namespace minigames_test {
namespace {

using game::ColorSwitch;
using game::DropTheBox;
using game::NumberShooterMain;

constexpr float kFrame = 1.f / 60;
constexpr int kMaxFrames = 60 * 240;
constexpr int64_t kMinutesInTheGame = 10;

class ArcadeRoundTrip : public MiniGamePlay {
protected:
  engine::Vec2 screenShare(float x, float y) const {
    return {x * float(engine::Screen::width()), y * float(engine::Screen::height())};
  }
  void hold(engine::Vec2 at, bool held) { game.world().system<engine::Input>().setPointer(at, held); }

  // The player shoots the middle block of the first row down, flies through its gap and then
  // lets go: the ship climbs into the next row.
  int playNumberShooter() {
    enterGame(game::GameMiniMAnager::kNumberShooterScene);
    game.click("StartPlay");
    NumberShooterMain& main = *NumberShooterMain::Instance;
    const game::ObstacleScript& target = *main.obstacles[0]->obstacles[2];
    for (int f = 0; f < kMaxFrames && NumberShooterMain::gameOn; ++f) {
      const engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(target.transform().position());
      hold({p.x, 0.5f * float(engine::Screen::height())}, target.standing());
      game.step(1, kFrame);
    }
    return NumberShooterMain::score;
  }

  // A box dropped as the rope passes the middle stands on the ground; the next, dropped at the
  // far end of the swing, misses it and falls to the ground.
  int playDropTheBox() {
    enterGame(game::GameMiniMAnager::kDropTheBoxScene);
    game.click("StartPlay");
    game.run(0.6f, kFrame);
    DropTheBox& main = *DropTheBox::Instance;
    auto* swing = main.rope->gameObject().getComponent<game::RopeSwing>();
    for (bool middle : {true, false}) {
      for (int f = 0; f < 600; ++f) {
        const float s = std::fabs(std::sin(2 * 3.14159265f * swing->phase() / swing->period));
        if (middle ? s < 0.06f : s > 0.97f) break;
        game.step(1, kFrame);
      }
      game.harness().tap(screenShare(0.5f, 0.5f));
      game.run(1.3f, kFrame);
    }
    for (int f = 0; f < kMaxFrames && !shown(main.gameOverMenu); ++f) game.step(1, kFrame);
    return DropTheBox::noOfBoxes;
  }

  // The player flips the switches whenever the car nearest its switch would be caught wrong,
  // until the score reaches 8; then watches the wrong cars take the five lives.
  int playColorSwitch() {
    enterGame(game::GameMiniMAnager::kColorSwitchScene);
    game.click("StartPlay");
    ColorSwitch& main = *ColorSwitch::Instance;
    for (int f = 0; f < kMaxFrames && ColorSwitch::gameOn; ++f) {
      bool flip = false;
      float lowest = 1e9f;
      for (size_t i = 0; i < main.lines.size(); ++i)
        for (engine::GameObject* car : main.lines[i].movingObjects) {
          if (!car->activeInHierarchy() || car->transform().localPosition().y >= lowest) continue;
          lowest = car->transform().localPosition().y;
          const bool carOn = ColorSwitch::shows(*car->getComponent<engine::SpriteRenderer>(), main.carOnSprite);
          flip = carOn != main.switches[i]->isOn;
        }
      if (flip && ColorSwitch::numberOfContacts < 8)
        game.harness().tap(screenShare(0.5f, 0.5f));
      else
        game.step(1, kFrame);
    }
    return ColorSwitch::numberOfContacts;
  }

  // Stays in the game a while, then goes home; the house applies both.
  void goHomeAfterMinutes(int score) {
    ASSERT_TRUE(menuShown("GameOverMenu"));
    EXPECT_EQ(coinsEarned(), score) << "one coin a point, into the store";
    const float bonus = game.prefs().getFloat("valuePlay", -1);
    game.clock().advance(kMinutesInTheGame * 60);
    game.click("GameOverHome");
    game.run(0.3f, 0.05f);
    ASSERT_EQ(game.world().activeSceneIndex(), 1);
    EXPECT_EQ(game::Managers::Coin()->value, coinsBefore + score);
    const float away = kMinutesInTheGame * 60;
    EXPECT_NEAR(game.eat().value, 60 - away / game.eat().decSpeed, 1.01f);
    EXPECT_NEAR(game.play().value, 60 + bonus - away / game.play().decSpeed, 1.01f);
  }
};

TEST_F(ArcadeRoundTrip, ANumberShooterPlayToGameOverPaysItsScoreAndTheHouseCountsTheVisit) {
  const int score = playNumberShooter();
  EXPECT_EQ(score, 1) << "seed " << kSeed;
  goHomeAfterMinutes(score);
}

TEST_F(ArcadeRoundTrip, ADropTheBoxPlayToGameOverPaysThreeCoinsAndTheHouseCountsTheVisit) {
  const int score = playDropTheBox();
  EXPECT_EQ(score, 3);
  goHomeAfterMinutes(score);
}

TEST_F(ArcadeRoundTrip, AColorSwitchPlayToGameOverPaysItsScoreAndTheHouseCountsTheVisit) {
  const int score = playColorSwitch();
  EXPECT_EQ(score, 23) << "seed " << kSeed;
  EXPECT_EQ(ColorSwitch::noOfLives, 0);
  goHomeAfterMinutes(score);
}

}  // namespace
}  // namespace minigames_test
