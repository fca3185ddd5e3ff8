#pragma once
// Named apart from Minigamelist.h: the two class names differ only in case, which
// case-insensitive file systems cannot keep as two files.
#include "engine/core/Component.h"

namespace game {

// A scene loader for a menu of games outside the house.
class minigameList : public engine::Component {
public:
  void OpenCircleGame();
  void OpenTapAndJump();
  void CloseGameList();

  ENGINE_OPERATIONS(minigameList, ENGINE_OP(OpenCircleGame), ENGINE_OP(OpenTapAndJump), ENGINE_OP(CloseGameList))
};

}  // namespace game
