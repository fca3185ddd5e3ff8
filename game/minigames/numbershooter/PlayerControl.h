#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class BulletScript;

// The ship. It climbs on its own; a finger held inside the play band steers it to the
// finger's side position and fires a bullet every 0.3 seconds.
class PlayerControl : public engine::Component {
public:
  static constexpr float kFirePeriod = 0.3f;
  // The ship, for the bullets and rows that are placed relative to it.
  static engine::Transform* thisR;
  static void resetStatics() { thisR = nullptr; }
  // A point `offset` UI units from the ship, in world units.
  static engine::Vec3 shipPoint(engine::Vec2 offset);

  std::vector<BulletScript*> bullets;  // used in turn
  engine::Vec2 startPos{};             // the ship's place on creation, UI units
  float timer = 0;
  int bulletCtrl = 0;

  void StartGame();
  void GameOver();
  void ResetPlayerPosition();
  void FireBullets();

  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

  ENGINE_OPERATIONS(PlayerControl, ENGINE_OP(StartGame), ENGINE_OP(GameOver), ENGINE_OP(ResetPlayerPosition),
                    ENGINE_OP(FireBullets))

private:
  void steer();
};

}  // namespace game
