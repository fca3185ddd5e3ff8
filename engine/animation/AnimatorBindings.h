#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationProperties.h"

namespace engine {

class AnimationCurve;
class AnimatorController;
class Component;
class GameObject;

// The curves of a controller's clips tied to the parts below one animator's object: resolved
// once, so playing a clip does no lookups.
class AnimatorBindings {
public:
  // Logs, once per bind, each part or property it cannot find; those curves are left out.
  void bind(GameObject& root, const AnimatorController& controller);
  void clear();
  bool bound() const { return bound_; }
  // Writes the clip's values at `localTime` seconds into the bound parts.
  void apply(int clip, float localTime) const;
  // True when a binding goes through this component (or the part marker of its object).
  bool dependsOn(const Component& component) const;

private:
  struct Binding {
    const AnimationCurve* curve;
    PropertyTarget target;
  };
  void bindCurve(GameObject& root, const AnimationCurve& curve, const std::string& where,
                 std::vector<Binding>& out, std::vector<std::string>& reported);
  void track(const Component* owner);

  std::vector<std::vector<Binding>> clips_;
  std::vector<const Component*> owners_;
  bool bound_ = false;
};

}  // namespace engine
