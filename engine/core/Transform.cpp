/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on every read, with nothing cached, so moving a parent moves its children at once. Writing
 * a world position or rotation goes through the parent's inverse. The walks end at a null parent,
 * so setParent refuses the object itself and its descendants, which would close a loop.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // Read before the links change, as the world pose depends on the old parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  if (parent_) parent_->detachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    setPosition(pos);
    setRotation(rot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // World scale 2 under a parent of 4 gives local 0.5; under a parent of 0 the world value is
    // kept as the local one.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  owner_.parentChanged();
}

void Transform::detachChild(Transform* child) { std::erase(children_, child); }

// Follows the first child of each name without going back: if two children are called a and just
// the second has b, "a/b" gives nullptr. So does an empty path.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat world) {
  localRotation_ = (parent_ ? parent_->rotation().inverse() * world : world).normalized();
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale().scaled(localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localRotation_.rotate(local.scaled(localScale_)) + localPosition_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  // Undoes transformPoint in reverse order, the parents first. Unrotated at 10 with scale 2, world
  // 14 gives (14 - 10) / 2 = 2; an axis of scale 0 gives 0.
  p = localRotation_.inverse().rotate(p - localPosition_);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

}  // namespace engine
