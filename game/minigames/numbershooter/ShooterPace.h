#pragma once
#include <cstdint>

namespace engine {
class Random;
}

namespace game {

// How fast and how tough a number-shooter play is. The ship, the bullets and every block read
// it. Each destroyed block speeds ship and bullets up, every second one makes new blocks
// tougher; the toughness is kept from one play of a visit to the next, the speeds are not.
struct ShooterPace {
  // The game is laid out in UI units, 100 to a world unit, as the art is drawn.
  static constexpr float kWorldPerUi = 0.01f;
  static constexpr float kVisitBulletSpeed = 500;
  static constexpr float kPlayBulletSpeed = 600;
  static constexpr float kClimbSpeed = 200;
  static constexpr float kSpeedStep = 10;
  static constexpr int32_t kMinLivesCap = 7;
  static constexpr int32_t kMaxLivesCap = 20;

  float bulletSpeed = kVisitBulletSpeed;     // UI units per second
  float playerYMoveSpeed = kClimbSpeed;      // UI units per second
  int32_t minLives = 1;                      // a new block's number: minLives..maxLives - 1
  int32_t maxLives = 6;
  int32_t deaths = 0;                        // destroyed blocks modulo 2, kept for the whole run

  // The scene opens: speeds and toughness as a first play knows them (deaths lives on).
  void startVisit();
  // A new play: the speeds start again, the toughness does not.
  void startPlay();
  void blockDestroyed();
  int32_t drawLives(engine::Random& random) const;
};

}  // namespace game
