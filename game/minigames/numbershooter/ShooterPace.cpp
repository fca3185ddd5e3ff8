/*
 * Keeps the pace: speeds rise with each destroyed block, the range of new numbers with each second
 * one.
 */
#include "game/minigames/numbershooter/ShooterPace.h"

#include "engine/core/Random.h"

namespace game {

void ShooterPace::startVisit() {
  bulletSpeed = kVisitBulletSpeed;
  playerYMoveSpeed = kClimbSpeed;
  minLives = 1;
  maxLives = 6;
}

void ShooterPace::startPlay() {
  bulletSpeed = kPlayBulletSpeed;
  playerYMoveSpeed = kClimbSpeed;
}

void ShooterPace::blockDestroyed() {
  playerYMoveSpeed += kSpeedStep;
  bulletSpeed += kSpeedStep;
  deaths += 1;
  if (deaths < 2) return;
  deaths = 0;
  // From 1..5 the range ends at 7..19: the lower cap takes 12 blocks, the upper 28.
  if (minLives < kMinLivesCap) minLives += 1;
  if (maxLives < kMaxLivesCap) maxLives += 1;
}

int32_t ShooterPace::drawLives(engine::Random& random) const { return random.range(minLives, maxLives); }

}  // namespace game
