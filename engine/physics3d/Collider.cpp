/*
 * Joins Physics3D on enable and leaves it on disable, which does nothing if that system is absent.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/World.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

void Collider::onEnable() { world().system<Physics3D>().addCollider(*this); }

void Collider::onDisable() {
  if (Physics3D* physics = world().findSystem<Physics3D>()) physics->removeCollider(*this);
}

}  // namespace engine
