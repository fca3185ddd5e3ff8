#pragma once
#include "engine/core/Component.h"

namespace game {

// A scene loader that goes straight to the whack-a-mole, or back to the start.
class test : public engine::Component {
public:
  void OpenTest();
  void LoadTest();

  ENGINE_OPERATIONS(test, ENGINE_OP(OpenTest), ENGINE_OP(LoadTest))
};

}  // namespace game
