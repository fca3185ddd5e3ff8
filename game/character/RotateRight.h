#pragma once
#include "game/character/PupilMover.h"

namespace game {

// The pupil mover of the pet's right eye, with the kitchen shown.
class RotateRight : public PupilMover {
public:
  RotateRight() : PupilMover({false, true}, 1, kNear) {}
};

}  // namespace game
