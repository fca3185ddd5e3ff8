#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace game {

class ObstacleScript;

// A row of blocks across the play area. The rows are a pool: each is brought in again above
// the ship, with new numbers, when its turn comes.
class ObstaclesManager : public engine::Component {
public:
  // How far above the ship a row comes in, UI units: just past the top of the view.
  static constexpr float kAboveShip = 1500;

  std::vector<ObstacleScript*> obstacles;
  float rowWidth = 1040;  // UI units; the blocks share it evenly
  bool inited = false;

  void Init();

private:
  void layOut();
};

}  // namespace game
