/*
 * Keeps an object's effective activity in step with its parents' and turns each change into
 * component hooks run by the world. setActive and parentChanged both lead to refreshActivity,
 * which updates the cached flag, runs this object's hooks and then descends into the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, int scene)
    : world_(world), name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
  // Set before the world hears of the component, because the component's accessors dereference it.
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_.componentAdded(ref);
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  refreshActivity();
}

void GameObject::parentChanged() { refreshActivity(); }

void GameObject::refreshActivity() {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // An unchanged effective state ends the walk, since nothing below can change through this object
  // either.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (born_ && !destroyPending_) {
    if (now)
      becomeActive();
    else
      becomeInactive();
  }
  for (Transform* c : transform_.children()) c->gameObject().refreshActivity();
}

// A hook may deactivate the object again; the remaining components then wait.
void GameObject::becomeActive() {
  // Every create hook comes before the first enable hook. Indexing with a fresh size() each turn
  // allows a hook to add components, which may reallocate the vector.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) world_.runCreate(*components_[i]);
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) world_.runEnable(*components_[i]);
}

void GameObject::becomeInactive() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    world_.runDisable(c);
    // Only routines stop here; pending invokes stay scheduled.
    world_.routines().stopAll(c);
  }
}

bool GameObject::sendMessage(std::string_view operation, const OpArg& arg) {
  bool received = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (const Operation* op = c.operations().find(operation)) {
      op->call(c, arg);
      received = true;
    }
  }
  if (!received) Log::warning("SendMessage " + std::string(operation) + " has no receiver on '" + name_ + "'");
  return received;
}

}  // namespace engine
