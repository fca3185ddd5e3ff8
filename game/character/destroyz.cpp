/*
 * Starts a timed routine that removes the whole object, not just this component, when the wait
 * ends.
 */
#include "game/character/destroyz.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void destroyz::onStart() { startRoutine(Destroys(kLifetime), "Destroys"); }

engine::Routine destroyz::Destroys(float time) {
  co_await engine::wait::seconds(time);
  world().destroy(gameObject());
}

}  // namespace game
