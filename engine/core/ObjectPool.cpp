/*
 * Hands out ready-made objects in turn, with the object's own active flag as the free mark and a
 * running take number to find the copy out longest.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ObjectPool::fill(std::size_t count, const std::function<GameObject*()>& make) {
  objects_.reserve(objects_.size() + count);
  for (std::size_t i = 0; i < count; ++i)
    if (GameObject* object = make()) {
      object->setActive(false);
      objects_.push_back(object);
    }
  // Keeps the stamps in step with objects_; a new copy's 0 sorts below the real stamps, which
  // start at 1.
  takenAt_.resize(objects_.size(), 0);
}

GameObject* ObjectPool::take() {
  if (objects_.empty()) return nullptr;
  std::size_t chosen = objects_.size();
  // From just after the last one taken, so copies take turns.
  for (std::size_t k = 0; k < objects_.size() && chosen == objects_.size(); ++k) {
    // With three copies and next_ at 2, the order is 2, 0, 1.
    const std::size_t i = (next_ + k) % objects_.size();
    if (!objects_[i]->activeSelf()) chosen = i;
  }
  if (chosen == objects_.size())
    chosen = std::size_t(std::min_element(takenAt_.begin(), takenAt_.end()) - takenAt_.begin());
  GameObject& object = *objects_[chosen];
  object.setActive(false);
  object.setActive(true);
  takenAt_[chosen] = ++takes_;
  next_ = (chosen + 1) % objects_.size();
  return &object;
}

void ObjectPool::giveBack(GameObject& object) { object.setActive(false); }

}  // namespace engine
