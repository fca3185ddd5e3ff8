/*
 * Brings a pooled row back above the ship with every block standing again. Layout and lookups
 * happen on the first call only; later calls just move the row and redraw its numbers.
 */
#include "game/minigames/numbershooter/ObstaclesManager.h"

#include "engine/core/GameObject.h"
#include "game/minigames/numbershooter/ObstacleScript.h"
#include "game/minigames/numbershooter/PlayerControl.h"
#include "game/minigames/numbershooter/ShooterPace.h"

namespace game {

void ObstaclesManager::Init() {
  gameObject().setActive(true);
  if (!inited) {
    layOut();
    for (ObstacleScript* block : obstacles) {
      block->gameObject().setActive(true);
      block->GetDisplay();
    }
    inited = true;
  }
  const engine::Vec3 ship = PlayerControl::shipPoint({0, kAboveShip});
  // Only the ship's height is used, so the row stays centred wherever the ship is steered. A ship
  // at y -6 puts it at -6 + 15 = 9.
  transform().setPosition({0, ship.y, transform().position().z});
  for (ObstacleScript* block : obstacles) {
    block->gameObject().setActive(true);
    block->Init();
  }
}

// The row's layout, done once: blocks side by side, centred, each in an equal share.
void ObstaclesManager::layOut() {
  if (obstacles.empty()) return;
  const float share = rowWidth / static_cast<float>(obstacles.size());
  for (size_t i = 0; i < obstacles.size(); ++i) {
    // With five blocks in 1040 the first centre is -520 + 104 = -416 UI units, or x = -4.16.
    const float x = (-rowWidth / 2 + share * (static_cast<float>(i) + 0.5f)) * ShooterPace::kWorldPerUi;
    obstacles[i]->transform().setLocalPosition({x, 0, 0});
  }
}

}  // namespace game
