#pragma once
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Animator;
class World;

// Steps every active, enabled animator once a frame, in the order they were created.
class Animation : public System {
public:
  explicit Animation(World& world) : world_(world) {}
  void add(Animator& animator);
  void animate() override;
  void componentDestroyed(Component& component) override;

private:
  World& world_;
  std::vector<Animator*> animators_;
};

}  // namespace engine
