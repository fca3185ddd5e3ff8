#pragma once
#include "game/character/FootTouch.h"

namespace game {

// The pet's right foot.
class touchFoot : public FootTouch {
public:
  touchFoot() : FootTouch("Right Leg", "Right Leg2") {}
};

}  // namespace game
