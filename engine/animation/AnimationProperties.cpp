/*
 * Turns a property name such as "position.x" into a function that writes that property on one
 * object. The name is split at its first dot: the part before it picks a binder from a table
 * shared by the whole program, and the rest goes to that binder as the field. The built-in binders
 * are there from the table's first use.
 */
#include "engine/animation/AnimationProperties.h"

#include <map>

#include "engine/animation/AnimatedPart.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

float Vec3::* axisOf(std::string_view field) {
  if (field == "x") return &Vec3::x;
  if (field == "y") return &Vec3::y;
  if (field == "z") return &Vec3::z;
  return nullptr;
}

// Position and scale: read, change one axis, write back.
PropertyBinder vectorBinder(Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3)) {
  return [get, set](GameObject& object, std::string_view field) {
    PropertyTarget target;
    if (float Vec3::* axis = axisOf(field)) {
      Transform* t = &object.transform();
      target.setNumber = [t, get, set, axis](float v) {
        // Reading the whole vector first keeps the other two axes as they are.
        Vec3 value = (t->*get)();
        value.*axis = v;
        (t->*set)(value);
      };
    }
    return target;
  };
}

PropertyTarget rotationTarget(GameObject& object, std::string_view field) {
  PropertyTarget target;
  if (float Vec3::* axis = axisOf(field)) {
    AnimatedPart* part = &AnimatedPart::on(object);
    target.setNumber = [part, axis](float degrees) { part->setLocalEulerAxis(axis, degrees); };
  }
  return target;
}

PropertyTarget activeTarget(GameObject& object, std::string_view field) {
  PropertyTarget target;
  if (field.empty()) {
    GameObject* o = &object;
    target.setNumber = [o](float v) { o->setActive(v != 0); };
    // Interpolating from 0 to 1 would switch the object on as soon as the value left 0, so each
    // key is held until the next.
    target.stepped = true;
  }
  return target;
}

std::map<std::string, PropertyBinder, std::less<>>& binders() {
  // Built on the first call, so a binder can be registered during static initialisation of another
  // file.
  static std::map<std::string, PropertyBinder, std::less<>> table{
      {"position", vectorBinder(&Transform::localPosition, &Transform::setLocalPosition)},
      {"scale", vectorBinder(&Transform::localScale, &Transform::setLocalScale)},
      {"rotation", rotationTarget},
      {"active", activeTarget},
  };
  return table;
}
}  // namespace

void AnimationProperties::registerBinder(std::string prefix, PropertyBinder binder) {
  binders()[std::move(prefix)] = std::move(binder);
}

PropertyTarget AnimationProperties::bind(GameObject& object, std::string_view property) {
  size_t dot = property.find('.');
  std::string_view prefix = property.substr(0, dot);
  std::string_view field = dot == std::string_view::npos ? std::string_view{} : property.substr(dot + 1);
  auto it = binders().find(prefix);
  if (it == binders().end()) return {};
  return it->second(object, field);
}

}  // namespace engine
