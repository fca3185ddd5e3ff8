#include "game/hygiene/WaterDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

bool WaterDrop::falling(const engine::GameObject& drop) { return drop.activeInHierarchy() && !drop.isDestroyed(); }

void WaterDrop::end(engine::GameObject& drop) { engine::ObjectPool::giveBack(drop); }

// Each time out of the pool it falls as a new drop.
void WaterDrop::onEnable() {
  age_ = 0;
  speed_ = speed;
}

void WaterDrop::onPhysicsStep() {
  const float dt = time().deltaTime();
  age_ += dt;
  speed_ += gravity * dt;
  transform().translate({0, -speed_ * dt, 0});
  if (age_ > lifetime) end(gameObject());
}

}  // namespace game
