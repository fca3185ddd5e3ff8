#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine {

void Animation::add(Animator& animator) { animators_.push_back(&animator); }

void Animation::animate() {
  float dt = world_.time().deltaTime();
  // Animators made by an event or hook of this step start with the next one.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (animators_[i]->isActiveAndEnabled()) animators_[i]->step(dt);
}

void Animation::componentDestroyed(Component& component) {
  std::erase(animators_, &component);
  for (Animator* animator : animators_) animator->partDestroyed(component);
}

}  // namespace engine
