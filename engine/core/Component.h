#pragma once
#include <string>
#include <string_view>

#include "engine/core/Operations.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Time;
class Collider;
class Collider2D;
struct Collision2D;
struct PointerEvent;

// A behaviour attached to an object. The world calls the hooks; a component overrides
// those it needs and registers its by-name operations with ENGINE_OPERATIONS.
class Component {
public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Timed routines, owned by this component: stopped when its object is deactivated or
  // destroyed, kept when only the component is disabled.
  RoutineHandle startRoutine(Routine routine, std::string name = {});
  void stopRoutine(RoutineHandle handle);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  bool isRoutineRunning(RoutineHandle handle) const;
  bool isRoutineRunning(std::string_view name) const;

  // Delayed and repeated calls of this component's operations by name. Unlike routines they
  // outlive the object's deactivation: only cancelling or destroying the component ends them.
  void invoke(std::string_view operation, float delay);
  void invokeRepeating(std::string_view operation, float delay, float period);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking() const;
  bool isInvoking(std::string_view operation) const;

  // Calls an operation of this component by name; false (and a log line) when unknown.
  bool call(std::string_view operation, const OpArg& arg = {});
  virtual const OperationTable& operations() const;

  // Hooks. The names follow the life of a component.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() { emptyHooks_ |= kEmptyUpdate; }
  virtual void onPhysicsStep() { emptyHooks_ |= kEmptyPhysicsStep; }
  virtual void onLateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onFocus(bool /*focused*/) {}
  virtual void onQuit() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  // 2D contacts, delivered after the physics step in which they began or ended.
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onPointerDown(const PointerEvent& /*e*/) {}
  virtual void onPointerDrag(const PointerEvent& /*e*/) {}
  virtual void onPointerUp(const PointerEvent& /*e*/) {}

protected:
  Component() = default;

private:
  friend class GameObject;
  friend class World;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // enable hook ran, disable hook not yet
  bool destroyed_ = false;  // hooks done, memory goes at the end of the frame
  bool doomed_ = false;     // destroy requested
  // The per-frame hooks its class leaves empty, learnt at their first call, so that the world's
  // frames pass them by: a house holds thousands of components, few of them with such a hook.
  enum : unsigned char { kEmptyUpdate = 1, kEmptyPhysicsStep = 2, kEmptyLateUpdate = 4 };
  unsigned char emptyHooks_ = 0;
};

}  // namespace engine
