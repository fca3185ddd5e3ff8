/*
 * Holds the enabled colliders and bodies, which are registered by pointer and not owned. Each step
 * moves the bodies, refreshes the stored shapes and hands them to the trigger pairs. Both ray cast
 * forms share castRay, which filters the hits and passes them to a visitor.
 */
#include "engine/physics3d/Physics3D.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/ShapeQueries.h"

namespace engine {

// Both systems live as long as the world, so the picker never outlives the Input holding it.
Physics3D::Physics3D(World& world) : picker_(world, *this) { world.system<Input>().addPicker(&picker_); }

void Physics3D::addCollider(Collider& collider) {
  colliders_.push_back({&collider, ++nextSerial_, collider.worldShape()});
}

void Physics3D::removeCollider(Collider& collider) {
  std::erase_if(colliders_, [&](const TriggerPairs::Entry& e) { return e.collider == &collider; });
  triggers_.forget(collider);
}

void Physics3D::addBody(Rigidbody& body) { bodies_.push_back(&body); }
void Physics3D::removeBody(Rigidbody& body) { std::erase(bodies_, &body); }

void Physics3D::physicsStep() {
  for (Rigidbody* body : bodies_) body->integrate(Time::kPhysicsStep);
  // Shapes are refreshed after the bodies have moved, so that the trigger update compares this
  // step's positions.
  for (TriggerPairs::Entry& e : colliders_) e.shape = e.collider->worldShape();
  triggers_.update(colliders_);
}

template <class Visit>
void Physics3D::castRay(const Ray& ray, float maxDistance, bool hitTriggers, Visit visit) const {
  Ray unit{ray.origin, ray.direction.normalized()};
  // A zero direction has no ray to follow, and the negated test turns away NaN as well as negative
  // distances.
  if (unit.direction == Vec3::zero() || !(maxDistance >= 0)) return;
  for (const TriggerPairs::Entry& e : colliders_) {
    if (!hitTriggers && e.collider->isTrigger()) continue;
    // Computed anew instead of using the stored shape, so a cast sees objects moved since the last
    // step.
    auto distance = shapes::rayEntry(unit, e.collider->worldShape());
    if (distance && *distance <= maxDistance) visit(RaycastHit{e.collider, unit.pointAt(*distance), *distance});
  }
}

bool Physics3D::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers) const {
  bool found = false;
  castRay(ray, maxDistance, hitTriggers, [&](const RaycastHit& h) {
    // On equal distances the collider registered first stays the hit; without any hit, the
    // caller's value is left untouched.
    if (found && h.distance >= hit.distance) return;
    hit = h;
    found = true;
  });
  return found;
}

std::vector<RaycastHit> Physics3D::raycastAll(const Ray& ray, float maxDistance, bool hitTriggers) const {
  std::vector<RaycastHit> hits;
  castRay(ray, maxDistance, hitTriggers, [&](const RaycastHit& h) { hits.push_back(h); });
  // The stable sort keeps registration order among equal distances.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

}  // namespace engine
