#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Put on every object an animator drives. Its destruction tells the animators to let go of
// the object, and it remembers the Euler angles last written, so a clip that keys only some
// axes of a rotation does not have to read them back out of the quaternion every frame.
class AnimatedPart : public Component {
public:
  // The object's part, added on first use.
  static AnimatedPart& on(GameObject& object);

  void setLocalEulerAxis(float Vec3::* axis, float degrees);

private:
  Vec3 euler_{};
  Quat written_{};
  bool knowsEuler_ = false;
};

}  // namespace engine
