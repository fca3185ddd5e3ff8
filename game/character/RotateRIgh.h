#pragma once
#include "game/character/PupilMover.h"

namespace game {

// The pupil mover of a right eye during the first bite and the refusal only.
class RotateRIgh : public PupilMover {
public:
  RotateRIgh() : PupilMover({true, false}, 1, kNear) {}
};

}  // namespace game
