// A monkey in the house: a seeded stream of random player inputs (taps anywhere, presses of
// whatever button shows, drags, the back key, focus lost and back, the clock jumping ahead)
// and long stretches of play) with the pet's invariants checked after every one. PC_MONKEY_INPUTS sets the length (2,000
// by default; docs/reliability.md has the long run).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "support/HeadlessGame.h"

namespace {

using game::Managers;

int inputsWanted() {
  const char* wanted = std::getenv("PC_MONKEY_INPUTS");
  return wanted ? std::max(1, std::atoi(wanted)) : 2000;
}

// What must hold whatever the player did; empty when all does.
std::string brokenInvariant() {
  std::ostringstream out;
  if (game::PlayerManager* player = Managers::Player()) {
    const game::NeedMeter* meters[] = {player->eat, player->play, player->sleep, player->wc};
    for (const game::NeedMeter* meter : meters)
      if (meter && !(std::isfinite(meter->value) && meter->value >= 0 && meter->value <= 100))
        out << "a meter at " << meter->value << "; ";
  }
  if (game::CoinManager* coins = Managers::Coin(); coins && coins->value < 0) out << "coins " << coins->value << "; ";
  if (game::LevelManager* level = Managers::Level(); level && !(std::isfinite(level->xp()) && level->xp() >= 0))
    out << "xp " << level->xp() << "; ";
  if (game::InventoryManager* inventory = Managers::Inventory())
    for (const std::string& food : inventory->GetItemList())
      if (inventory->GetItemCount(food) < 0) out << food << " counted " << inventory->GetItemCount(food) << "; ";
  return out.str();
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
  const int inputs = inputsWanted();
  std::vector<std::string> recent;
  for (int i = 0; i < inputs; ++i) {
    recent.push_back(monkey.act());
    if (recent.size() > 8) recent.erase(recent.begin());
    engine::Log::clear();  // the monkey's log would grow without end
    const std::string broken = brokenInvariant();
    if (!broken.empty()) {
      std::string last;
      for (const std::string& input : recent) last += "\n  " + input;
      FAIL() << "after input " << i << ": " << broken << "\nthe last inputs:" << last;
    }
  }
}

}  // namespace
