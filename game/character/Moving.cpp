/*
 * Pushes the object's body down, waits, then pushes it up by the same amount; without a Rigidbody
 * the routine only waits.
 */
#include "game/character/Moving.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Rigidbody.h"

namespace game {

void Moving::onCreate() { startRoutine(WaithAndMove(1), "WaithAndMove"); }

engine::Routine Moving::WaithAndMove(float time) {
  auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (body) body->addForce({0, -1, 0});
  co_await engine::wait::seconds(time);
  if (body) body->addForce({0, 1, 0});
}

}  // namespace game
