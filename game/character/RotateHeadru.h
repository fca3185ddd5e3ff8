#pragma once
#include "game/character/HeadTurner.h"

namespace game {

// A head turner for all three eating states; the kitchen alone shown.
class RotateHeadru : public HeadTurner {
public:
  RotateHeadru() : HeadTurner({true, true}) {}
};

}  // namespace game
