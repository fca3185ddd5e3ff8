// A monkey in the house: a seeded stream of random player inputs (taps anywhere, presses of
// whatever button shows, drags, the back key, focus lost and back, the clock jumping ahead and
// long stretches of play) with the pet's invariants checked after every one, the coins'
// ledger among them: every coin that moves goes by a rule of play (game::CoinLedger).
// PC_MONKEY_INPUTS sets the length (2,000 by default; docs/reliability.md has the long run).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/core/HouseNumbers.h"
#include "game/data/CoinLedger.h"
#include "support/HeadlessGame.h"

namespace {

int inputsWanted() {
  const char* wanted = std::getenv("PC_MONKEY_INPUTS");
  return wanted ? std::max(1, std::atoi(wanted)) : 2000;
}

std::vector<engine::GameObject*> shownButtons(engine::World& world) {
  std::vector<engine::GameObject*> buttons;
  for (const auto& object : world.objects())
    if (object->activeInHierarchy() && object->getComponent<engine::Button>()) buttons.push_back(object.get());
  return buttons;
}

class Monkey {
public:
  explicit Monkey(support::HeadlessGame& game, unsigned seed) : game_(game), random_(seed) {}

  // One random input; says what it was, for the failure message.
  std::string act() {
    engine::Harness& hands = game_.harness();
    const int roll = pick(0, 99);
    if (roll < 35) {
      const engine::Vec2 at = anywhere();
      hands.tap(at);
      return "tap " + where(at);
    }
    if (roll < 60) {
      const auto buttons = shownButtons(game_.world());
      if (buttons.empty()) return "no button";
      engine::GameObject& button = *buttons[size_t(pick(0, int(buttons.size()) - 1))];
      // Named first: the press may end the button's scene.
      const std::string pressed = "button " + button.name();
      hands.tap(hands.screenPointOf(button));
      return pressed;
    }
    if (roll < 75) return drag();
    if (roll < 82) {
      hands.backKey();
      hands.step();
      return "back key";
    }
    if (roll < 87) {
      hands.focus(false);
      hands.focus(true);
      return "focus lost and back";
    }
    if (roll < 91) {
      const int seconds = pick(30, 3600);
      hands.awayFor(seconds);
      return "away " + std::to_string(seconds) + " s";
    }
    if (roll < 95) {
      const int frames = pick(1, 120);
      hands.step(frames);
      return "wait " + std::to_string(frames) + " frames";
    }
    // Long stretches of play in coarse frames, so a run lives through a day of the pet's life.
    const int seconds = pick(60, 1800);
    game_.run(float(seconds), 1.f);
    return "play on for " + std::to_string(seconds) + " s";
  }

private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  engine::Vec2 anywhere() {
    return {float(pick(0, engine::Screen::width() - 1)), float(pick(0, engine::Screen::height() - 1))};
  }
  static std::string where(engine::Vec2 at) {
    return std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
  }
  std::string drag() {
    engine::Harness& hands = game_.harness();
    const engine::Vec2 from = anywhere(), to = anywhere();
    hands.press(from);
    hands.step();
    const int steps = pick(2, 12);
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / float(steps);
      hands.dragTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      hands.step();
    }
    hands.release();
    hands.step();
    return "drag " + where(from) + " to " + where(to);
  }

  support::HeadlessGame& game_;
  std::mt19937 random_;
};

TEST(Monkey, RandomInputsNeverBreakThePetsNumbers) {
  engine::Log::setEcho(false);
  support::HeadlessGame game;
  // A returning pet with nearly empty, fractional needs: every fall soon meets 0.
  engine::Prefs& store = game.prefs();
  store.setInt("firstLaunch", 1);
  store.setInt("isAwake", 1);
  store.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
  for (const char* need : {"eatValue", "wcValue"}) store.setFloat(need, 0.5f);
  for (const char* need : {"playValue", "sleepValue"}) store.setFloat(need, 2.25f);
  game.enterHouseFromStartScene();
  Monkey monkey(game, 20261224);
  game::CoinLedger& ledger = game.world().system<game::CoinLedger>();
  ledger.audit();  // the balance the house opened with
  const int inputs = inputsWanted();
  std::vector<std::string> recent;
  for (int i = 0; i < inputs; ++i) {
    recent.push_back(monkey.act());
    if (recent.size() > 8) recent.erase(recent.begin());
    engine::Log::clear();  // the monkey's log would grow without end
    std::string broken = game::brokenHouseNumbers();
    if (const std::string coins = ledger.audit(); !coins.empty()) broken += (broken.empty() ? "" : "; ") + coins;
    if (!broken.empty()) {
      std::string last;
      for (const std::string& input : recent) last += "\n  " + input;
      FAIL() << "after input " << i << ": " << broken << "\nthe last inputs:" << last;
    }
  }
  RecordProperty("coin_moves", int(ledger.movesSeen()));
}

}  // namespace
