#include "game/hygiene/WaterDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void WaterDrop::onPhysicsStep() {
  const float dt = time().deltaTime();
  age_ += dt;
  speed += gravity * dt;
  transform().translate({0, -speed * dt, 0});
  if (age_ > lifetime && !gameObject().isDestroyed()) world().destroy(gameObject());
}

}  // namespace game
