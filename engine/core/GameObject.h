/*
 * Holds one scene object's name, tag, activity, transform and components, with typed lookup over
 * the object and its children. The object owns its components, so pointers from a lookup are good
 * only while the component lives. Lookups use dynamic_cast: asking for a base class also finds
 * derived components, in the order they were added.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A scene object: name, tag, active flag, transform and components.
class GameObject {
public:
  GameObject(World& world, std::string name, int scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  int scene() const { return scene_; }
  bool isDestroyed() const { return destroyPending_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Stays valid when components_ grows, as only the owning pointers move, not the components.
    T& ref = *owned;
    // The world is told of the component before the caller gets the reference, so values the
    // caller sets on it come after componentAdded.
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    // An inactive object hides its whole subtree, because its children can't be active in the
    // hierarchy either.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // Depth first: the object itself, then the first child's entire subtree before the second
    // child.
    if (auto t = getComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (auto t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    // One vector is handed down the recursion, so results come out parent before child.
    collectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation on every component that has it; logs when none has.
  bool sendMessage(std::string_view operation, const OpArg& arg = {});

private:
  friend class World;
  friend class Transform;
  friend class Component;
  void attach(std::unique_ptr<Component> component);
  void parentChanged();
  void refreshActivity();
  void becomeActive();
  void becomeInactive();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().collectInChildren(out, includeInactive);
  }

  // A reference, so the world must outlive the object.
  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int scene_;
  Transform transform_;
  // Declared after transform_, so components are destroyed first, while the transform still
  // exists.
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // Cached result of activeSelf_ and the parent's own cached flag; refreshActivity must run after
  // either changes.
  bool activeInHierarchy_ = true;
  bool born_ = false;  // create hooks may run (set once its build finished)
  bool destroyPending_ = false;
  bool persistent_ = false;
  bool purged_ = false;
};

}  // namespace engine
