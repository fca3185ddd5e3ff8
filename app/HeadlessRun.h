#pragma once
#include "app/Options.h"

namespace engine {
class World;
}

namespace app {

class ShiftedClock;

// Plays the game without a window: the start scene, then the --script if there is one (its
// failed check or missing element is printed and answers 1, a quit before its end answers 3),
// else a press of the start button once it shows and the house for a while; prints what
// happened. Answers the exit code.
int runHeadless(engine::World& world, const Options& options, ShiftedClock& clock);

}  // namespace app
