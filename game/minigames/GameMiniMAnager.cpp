/*
 * Starts one shared coroutine from each play button, differing in the scene index and in whether
 * the meters are logged. The coroutine does its saving first, waits briefly and then loads the
 * scene.
 */
#include "game/minigames/GameMiniMAnager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/RoomManager.h"

namespace game {

void GameMiniMAnager::OpenColor() { startRoutine(Waith(kColorSwitchScene, false), "Waith1"); }
void GameMiniMAnager::Numbershoter() { startRoutine(Waith(kNumberShooterScene, false), "Waith2"); }
void GameMiniMAnager::Dropbox() { startRoutine(Waith(kDropTheBoxScene, true), "Waith3"); }
void GameMiniMAnager::towerjump() { startRoutine(Waith(kTowerJumpScene, false), "Waith4"); }
void GameMiniMAnager::Mole() { startRoutine(Waith(kWhackAMoleScene, false), "Waith5"); }

// The pet and the room are saved before the house goes; the time in the game then counts as
// time away when the house comes back.
engine::Routine GameMiniMAnager::Waith(int scene, bool logMeters) {
  engine::Prefs& prefs = engine::Prefs::active();
  // The key is written when absent, so this block runs once per store.
  if (!prefs.hasKey("firstLaunch")) {
    prefs.setInt("firstLaunch", 1);
    engine::Log::info("ceradis");
  }
  PlayerManager* player = Managers::Player();
  // Each meter is checked because the message reads all three; if one is missing, just the log is
  // skipped.
  if (logMeters && player && player->play && player->sleep && player->eat)
    engine::Log::info("play " + std::to_string(player->play->value) + ", sleep " +
                      std::to_string(player->sleep->value) + ", eat " + std::to_string(player->eat->value));
  if (player) player->AutoSavePlayerData();
  if (RoomManager* room = Managers::Room()) room->SaveLastRoom();
  // Comes after both save calls and before the wait, so the store is already written if the app
  // closes during the delay.
  prefs.save();
  co_await engine::wait::seconds(kLoadDelaySeconds);
  world().loadScene(scene);
}

}  // namespace game
