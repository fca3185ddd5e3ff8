#pragma once
#include "engine/core/Component.h"
#include "engine/physics3d/Shapes.h"

namespace engine {

// A 3D volume for trigger events and ray casts. While it is enabled on an active object it
// belongs to the world's Physics3D; disabling or destroying it ends its overlaps at once
// (with exit events to both sides).
class Collider : public Component {
public:
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger) { isTrigger_ = trigger; }

  // The volume in world space, from the object's current transform.
  virtual WorldShape worldShape() const = 0;

  // Final so that a subclass cannot forget to join or leave the physics world.
  void onEnable() final;
  void onDisable() final;

protected:
  Collider() = default;

private:
  bool isTrigger_ = false;
};

}  // namespace engine
