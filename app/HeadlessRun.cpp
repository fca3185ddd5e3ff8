/*
 * Runs the game with no window and reports on standard output. runHeadless loads the start scene
 * and ticks it once, then either hands over to runScript or presses the start button itself and
 * lets the house run for a number of frames. Both paths drive the world through a HeadlessDriver
 * and test for a stop signal before judging the result. The value they return is the exit code: 0
 * for a run that finished or was stopped by a signal, 1 for a failure, 2 for a script that cannot
 * be loaded and 3 for a script cut short by a quit.
 */
#include "app/HeadlessRun.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/HeadlessDriver.h"
#include "app/ScriptedInputs.h"
#include "app/StopSignals.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinLedger.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/scenes/GameScenes.h"

namespace app {
namespace {
constexpr float kFrame = 1.f / 60.f;
// 480 frames, 8 s at 60 a second, used when --frames is left at 0.
constexpr int kDemoFrames = 60 * 8;
constexpr int kQuitEarly = 3;

// Press and release get a frame each, because an action is seen at the next frame. The centre is
// measured once, so both land on the same point even if the target moves in between. The target
// must have a RectTransform.
void tap(HeadlessDriver& driver, engine::GameObject& target) {
  const engine::Vec2 at = target.getComponent<engine::RectTransform>()->screenRect().center();
  driver.pointer(at, true);
  driver.frame();
  driver.pointer(at, false);
  driver.frame();
}

// The player is tested as well as the scene because printHouse reads the pet's needs through it.
bool inTheHouse(const engine::World& world) {
  return game::Managers::Player() && world.activeSceneIndex() == game::scenes::kMainSceneIndex;
}

// A stop signal ended the run; the quit on the way saved the pet.
int stopped(const engine::World& world) {
  std::printf("Stopped by signal %d after %.1f s of game time; the game quit as a closed window does.\n",
              StopSignals::received(), world.time().time());
  return 0;
}

void printLedger(const game::CoinLedger& ledger) {
  std::printf("  coins moved %lld times, each checked against its rule:", static_cast<long long>(ledger.movesSeen()));
  for (size_t rule = 0; rule < game::kCoinRules; ++rule)
    if (const int64_t moves = ledger.movesSeen(game::CoinRule(rule)))
      std::printf(" %s %lld;", game::coinRuleName(game::CoinRule(rule)), static_cast<long long>(moves));
  std::printf("\n");
}

void printHouse(engine::World& world) {
  game::PlayerManager* player = game::Managers::Player();
  if (!inTheHouse(world)) {
    std::printf("The house did not open.\n");
    return;
  }
  std::printf("After %.1f s of game time in the house:\n", world.time().time());
  std::printf("  eat %.0f, play %.0f, sleep %.0f, wc %.0f, %s\n", player->eat->value, player->play->value,
              player->sleep->value, player->wc->value, player->isAwake ? "awake" : "asleep");
  std::printf("  coins %d, level %d\n", game::Managers::Coin()->value, game::Managers::Level()->level());
  if (const auto* ledger = world.findSystem<game::CoinLedger>()) printLedger(*ledger);
}


int runScript(engine::World& world, const Options& options, ShiftedClock& clock) {
  std::string error;
  const std::optional<ScriptedInputs> script = ScriptedInputs::load(options.script, error);
  if (!script) {
    std::fprintf(stderr, "--script: %s\n", error.c_str());
    return 2;
  }
  HeadlessDriver driver(world);
  driver.setClock(&clock);
  const ScriptedInputs::Outcome outcome = script->play(driver, world, error);
  // Tested before the outcome: the signal makes the driver post a quit, which the script would
  // report as Quit and exit code 3 instead of 0.
  if (StopSignals::received()) return stopped(world);
  switch (outcome) {
    case ScriptedInputs::Outcome::Failed: std::printf("The script stopped: %s\n", error.c_str()); return 1;
    case ScriptedInputs::Outcome::Quit: std::printf("The script was cut short: %s\n", error.c_str()); return kQuitEarly;
    case ScriptedInputs::Outcome::Ended: break;
  }
  std::printf("The script played to its end: %zu steps.\n", script->steps().size());
  printHouse(world);
  return 0;
}

}  // namespace

int runHeadless(engine::World& world, const Options& options, ShiftedClock& clock) {
  // What it prints is read as it happens (by a terminal, a log or a test waiting on it).
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  world.loadScene(game::scenes::kStartSceneIndex);
  world.tick(kFrame);
  std::printf("Start scene shown.\n");
  if (!options.script.empty()) return runScript(world, options, clock);
  HeadlessDriver driver(world);
  engine::GameObject* button = world.findAny("ButtonClick");
  // Counts up to 600 frames, 10 s, for the button to become active. A button that was not found
  // skips the wait and ends in the failure below.
  int waited = 0;
  while (button && !button->activeInHierarchy() && !world.hasQuit() && waited++ < 600) driver.frame();
  if (StopSignals::received()) return stopped(world);
  if (!button || !button->activeInHierarchy()) {
    std::printf("The start button never showed.\n");
    return 1;
  }
  std::printf("Start button shown after %.2f s; pressing it.\n", world.time().time());
  tap(driver, *button);
  const int frames = options.frames > 0 ? options.frames : kDemoFrames;
  bool shown = false;
  for (int i = 0; i < frames && !world.hasQuit(); ++i) {
    driver.frame();
    // The assignment inside the condition keeps the first true answer, so the line is printed
    // once.
    if (!shown && (shown = inTheHouse(world))) std::printf("In the house after %.2f s.\n", world.time().time());
  }
  if (StopSignals::received()) return stopped(world);
  printHouse(world);
  return 0;
}

}  // namespace app
