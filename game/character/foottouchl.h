#pragma once
#include "game/character/FootTouch.h"

namespace game {

// The pet's left foot.
class foottouchl : public FootTouch {
public:
  foottouchl() : FootTouch("Left Leg", "Left Leg2") {}
};

}  // namespace game
