#pragma once
#include <vector>

#include "engine/core/System.h"
#include "engine/physics3d/ColliderPicker.h"
#include "engine/core/Ray.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/physics3d/TriggerPairs.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

// The 3D physics of a world: the enabled colliders and bodies, moved and checked once per
// physics step (bodies first, then trigger events), and ray casts against the colliders.
// Creating it also gives the world's Input a picker for 3D objects.
class Physics3D : public System {
public:
  explicit Physics3D(World& world);
  Physics3D(const Physics3D&) = delete;
  Physics3D& operator=(const Physics3D&) = delete;

  // The nearest collider the ray meets within maxDistance. Triggers are hit unless
  // hitTriggers is false. A ray that starts inside a collider does not hit that one.
  bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers = true) const;
  // Every collider the ray meets within maxDistance, nearest first.
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, bool hitTriggers = true) const;

  // Called by the components as they are switched on and off.
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);

  void physicsStep() override;

private:
  // Calls visit(hit) for every collider the ray meets within reach.
  template <class Visit>
  void castRay(const Ray& ray, float maxDistance, bool hitTriggers, Visit visit) const;

  std::vector<TriggerPairs::Entry> colliders_;  // in registration order
  std::vector<Rigidbody*> bodies_;
  TriggerPairs triggers_;
  ColliderPicker picker_;
  unsigned nextSerial_ = 0;
};

}  // namespace engine
