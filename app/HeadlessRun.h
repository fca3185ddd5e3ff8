#pragma once
#include "app/Options.h"

namespace engine {
class World;
}

namespace app {

// Plays the game without a window: the start scene, a press of its button once it shows, then
// the house for a while; prints what happened. Answers the process exit code.
int runHeadless(engine::World& world, const Options& options);

}  // namespace app
