#include "engine/animation/AnimatedPart.h"

#include "engine/core/GameObject.h"

namespace engine {

AnimatedPart& AnimatedPart::on(GameObject& object) {
  if (auto part = object.getComponent<AnimatedPart>()) return *part;
  return object.addComponent<AnimatedPart>();
}

void AnimatedPart::setLocalEulerAxis(float Vec3::* axis, float degrees) {
  Transform& t = transform();
  Quat now = t.localRotation();
  // Someone else turned the part since our last write: start from its present angles.
  bool untouched = now.x == written_.x && now.y == written_.y && now.z == written_.z && now.w == written_.w;
  if (!knowsEuler_ || !untouched) euler_ = t.localEulerAngles();
  euler_.*axis = degrees;
  t.setLocalEulerAngles(euler_);
  written_ = t.localRotation();
  knowsEuler_ = true;
}

}  // namespace engine
