#pragma once
#include "game/character/HeadTurner.h"

namespace game {

// A head turner for Eat First, NoEat; the kitchen alone shown.
class rotatehead : public HeadTurner {
public:
  rotatehead() : HeadTurner({true, false}) {}
};

}  // namespace game
