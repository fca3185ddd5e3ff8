#pragma once
#include "engine/core/Component.h"

namespace game {

// The tower jump's figure: a landing on a platform's top scores, a bump into a sliding
// platform's side knocks it away and ends the play two seconds later.
class TowerJumpPlayerScript : public engine::Component {
public:
  static constexpr float kKnock = 10;
  static constexpr float kGameOverDelay = 2;

  void GameOver();
  void onCollisionEnter2D(const engine::Collision2D& collision) override;

  ENGINE_OPERATIONS(TowerJumpPlayerScript, ENGINE_OP(GameOver))

private:
  void land(engine::GameObject& top);
  void knocked(bool fromTheRight);
};

}  // namespace game
