#pragma once
#include "game/character/PupilMover.h"

namespace game {

// The pupil mover of the pet's left eye.
class RotateLeft : public PupilMover {
public:
  RotateLeft() : PupilMover({true, true}, -1, kFar) {}
};

}  // namespace game
