#pragma once
#include "engine/core/Component.h"

namespace game {

// The way back from the makeup scene to the house.
class Gotomain : public engine::Component {
public:
  void GotoMain();

  ENGINE_OPERATIONS(Gotomain, ENGINE_OP(GotoMain))
};

}  // namespace game
