#pragma once
#include "game/core/MainSceneLoader.h"

namespace game {

// A loader without a press: the main scene replaces it as soon as it has loaded.
class Loading1 : public MainSceneLoader {
public:
  ENGINE_OPERATIONS(Loading1, ENGINE_OP(ClickButton))

protected:
  engine::Routine WaitSec() override;
};

}  // namespace game
