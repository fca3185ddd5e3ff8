// The same seed and the same inputs give the same play: score and 2D physics state alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "../support/HeadlessGame.h"
#include "ArcadeTestSupport.h"
#include "engine/core/Random.h"
#include "game/minigames/colorswitch/ColorSwitch.h"
#include "game/minigames/dropthebox/DropTheBox.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"

namespace {

struct Outcome {
  int32_t score;
  uint64_t hash;
  bool operator==(const Outcome&) const = default;
};

// Plays `seconds` of a game from its play button, the finger following `fingerAt(t)` (a
// height share of the screen and a width share, or none for lifted) every frame of 1/50 s.
Outcome play(const char* scene, float seconds, const std::function<bool(float, engine::Vec2&)>& fingerAt,
             const std::function<int32_t()>& score) {
  support::HeadlessGame game;
  engine::Random::seedShared(2024);
  game.load(scene);
  game.click("StartPlay");
  game.step(1);
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  for (float t = 0; t < seconds; t += 0.02f) {
    engine::Vec2 share{};
    const bool held = fingerAt(t, share);
    support::finger(game.world(), {share.x * w, share.y * h}, held);
    game.step(1, 0.02f);
  }
  return {score(), support::physicsHash(game.world())};
}

void expectRepeatable(const char* scene, float seconds, const std::function<bool(float, engine::Vec2&)>& fingerAt,
                      const std::function<int32_t()>& score) {
  const Outcome first = play(scene, seconds, fingerAt, score);
  const Outcome second = play(scene, seconds, fingerAt, score);
  EXPECT_EQ(first, second);
  EXPECT_GT(first.score, 0) << "the play should have scored";
  EXPECT_NE(first.hash, 0u);
}

// A tap lasting one frame, every `period` seconds.
bool tapsEvery(float period, float t) { return std::fmod(t, period) < 0.015f; }

TEST(ArcadeDeterminism, NumberShooter) {
  expectRepeatable(
      "NumberShooter", 25,
      [](float t, engine::Vec2& at) {
        at = {0.5f + 0.4f * std::sin(t * 0.7f), 0.5f};
        return true;
      },
      [] { return game::NumberShooterMain::score; });
}

TEST(ArcadeDeterminism, DropTheBox) {
  expectRepeatable(
      "DropTheBox", 12,
      [](float t, engine::Vec2& at) {
        at = {0.5f, 0.5f};
        return t > 0.6f && tapsEvery(1.3f, t);
      },
      [] { return game::DropTheBox::noOfBoxes; });
}

TEST(ArcadeDeterminism, ColorSwitch) {
  expectRepeatable(
      "ColorSwitch", 30,
      [](float t, engine::Vec2& at) {
        at = {0.5f, 0.5f};
        return tapsEvery(0.9f, t);
      },
      [] { return game::ColorSwitch::numberOfContacts; });
}

}  // namespace
