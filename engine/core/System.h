#pragma once

namespace engine {

class GameObject;
class Component;

// A world-wide service with a slot in the frame (physics, input, animation, rendering).
// Systems run their phase in the order they were added.
class System {
public:
  virtual ~System() = default;
  virtual void physicsStep() {}
  virtual void input() {}
  virtual void animate() {}
  virtual void render() {}
  // Called before a component goes away, so no system keeps a dangling pointer.
  virtual void componentDestroyed(Component&) {}
};

}  // namespace engine
