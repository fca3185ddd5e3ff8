#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;

// What one animated property of one object is written through.
struct PropertyTarget {
  std::function<void(float)> setNumber;
  std::function<void(const std::string&)> setName;  // properties keyed by name, such as sprites
  // The binding goes when this component does (a renderer whose colour is keyed, say).
  Component* owner = nullptr;
  // A discrete property: each key's value holds until the next key, whatever the curve says.
  bool stepped = false;
  explicit operator bool() const { return setNumber || setName; }
};

// Binds the properties whose name starts with a prefix, for instance "color" for "color.r";
// `field` is what follows the first '.' ("r"), or "" when there is no dot ("sprite").
// Answers an empty target when it cannot serve that field on that object.
using PropertyBinder = std::function<PropertyTarget(GameObject& object, std::string_view field)>;

// The properties clips can key. Position, rotation, scale and active are built in; other
// modules (renderers) add theirs at start-up, so this module needs to know none of them.
class AnimationProperties {
public:
  // Replaces any binder registered before under the same prefix.
  static void registerBinder(std::string prefix, PropertyBinder binder);
  static PropertyTarget bind(GameObject& object, std::string_view property);
};

}  // namespace engine
