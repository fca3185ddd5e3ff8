#pragma once
#include "game/character/HeadTurner.h"

namespace game {

// A head turner for all three eating states; the kitchen shown.
class Rotatehead : public HeadTurner {
public:
  Rotatehead() : HeadTurner({false, true}) {}
};

}  // namespace game
