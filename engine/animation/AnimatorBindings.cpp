/*
 * Resolves the curves of a controller's clips to setters on the parts below an object and writes
 * their values during play. bind fills one list per clip, which apply then walks by clip number.
 * It also gathers the components the bindings go through, so that dependsOn can tell whether a
 * destroyed component makes them stale.
 */
#include "engine/animation/AnimatorBindings.h"

#include <algorithm>

#include "engine/animation/AnimatedPart.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
GameObject* partAt(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* t = root.transform().find(path);
  return t ? &t->gameObject() : nullptr;
}

// One line per problem and bind, however many clips share it.
void reportOnce(std::vector<std::string>& reported, const std::string& key, const std::string& line) {
  if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
  reported.push_back(key);
  Log::warning(line);
}
}  // namespace

void AnimatorBindings::bind(GameObject& root, const AnimatorController& controller) {
  clear();
  std::vector<std::string> reported;
  std::string where = "Animator on '" + root.name() + "' (" + controller.name() + ")";
  // Sized up front, so a clip whose curves were all left out still has an empty list under its own
  // number.
  clips_.resize(controller.clips().size());
  for (size_t i = 0; i < controller.clips().size(); ++i)
    for (const AnimationCurve& curve : controller.clips()[i].curves())
      bindCurve(root, curve, where, clips_[i], reported);
  // Sorting serves both unique here and the binary search in dependsOn. std::less gives pointers
  // to unrelated objects a total order, which the plain operator does not promise.
  std::sort(owners_.begin(), owners_.end(), std::less<>{});
  owners_.erase(std::unique(owners_.begin(), owners_.end()), owners_.end());
  bound_ = true;
}

void AnimatorBindings::bindCurve(GameObject& root, const AnimationCurve& curve, const std::string& where,
                                 std::vector<Binding>& out, std::vector<std::string>& reported) {
  GameObject* part = partAt(root, curve.path());
  if (!part) {
    reportOnce(reported, "part:" + curve.path(), where + ": animated part '" + curve.path() + "' does not exist");
    return;
  }
  PropertyTarget target = AnimationProperties::bind(*part, curve.property());
  bool fits = curve.named() ? bool(target.setName) : bool(target.setNumber);
  if (!fits) {
    reportOnce(reported, curve.path() + "|" + curve.property(),
               where + ": nothing on '" + part->name() + "' takes the property '" + curve.property() + "'" +
                   (curve.named() ? " as names" : ""));
    return;
  }
  // Position and scale targets name no owner, so the part marker is what ties their bindings to
  // the life of the object.
  track(&AnimatedPart::on(*part));
  track(target.owner);
  // The curve is kept by address, so the controller must outlive the binding.
  out.push_back({&curve, std::move(target)});
}

void AnimatorBindings::track(const Component* owner) {
  if (owner) owners_.push_back(owner);
}

void AnimatorBindings::clear() {
  clips_.clear();
  owners_.clear();
  bound_ = false;
}

// Needs a finished bind and a clip number that is not negative; stepLayer sees to both before it
// calls.
void AnimatorBindings::apply(int clip, float localTime) const {
  for (const Binding& b : clips_[size_t(clip)]) {
    if (b.curve->named())
      b.target.setName(b.curve->nameAt(localTime));
    else
      b.target.setNumber(b.curve->valueAt(localTime, b.target.stepped));
  }
}

bool AnimatorBindings::dependsOn(const Component& component) const {
  return std::binary_search(owners_.begin(), owners_.end(), &component, std::less<>{});
}

}  // namespace engine
