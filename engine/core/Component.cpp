/*
 * Passes a component's requests on to its object and, through it, to the world: routines go to the
 * world's routine runner, delayed calls to its invoke scheduler, both with this component as
 * owner. object_ is null until GameObject::attach sets it, so calls that go through it can't be
 * made from a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return object_->world().time(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The new flag is kept even when no hook runs, so enabling a component on an inactive or unborn
  // object changes enabled_ alone.
  if (!object_->born_ || !object_->activeInHierarchy() || destroyed_) return;
  if (enabled)
    world().runEnable(*this);
  else
    world().runDisable(*this);
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
  // enabled_ isn't tested, so a disabled component on an active object can still start routines.
  if (!object_->activeInHierarchy() || destroyed_) {
    Log::warning("Coroutine couldn't be started because the game object '" + object_->name() +
                 "' is inactive!");
    return {};
  }
  return world().routines().start(*this, std::move(routine), std::move(name));
}

void Component::stopRoutine(RoutineHandle handle) { world().routines().stop(handle); }
void Component::stopRoutine(std::string_view name) { world().routines().stop(*this, name); }
void Component::stopAllRoutines() { world().routines().stopAll(*this); }
bool Component::isRoutineRunning(RoutineHandle handle) const { return world().routines().isRunning(handle); }
bool Component::isRoutineRunning(std::string_view name) const { return world().routines().isRunning(*this, name); }

void Component::invoke(std::string_view operation, float delay) {
  // A negative period marks a single call for the scheduler.
  world().invokes().schedule(*this, operation, delay, -1.f);
}
void Component::invokeRepeating(std::string_view operation, float delay, float period) {
  world().invokes().schedule(*this, operation, delay, period);
}
void Component::cancelInvoke() { world().invokes().cancel(*this); }
void Component::cancelInvoke(std::string_view operation) { world().invokes().cancel(*this, operation); }
bool Component::isInvoking() const { return world().invokes().isInvoking(*this); }
bool Component::isInvoking(std::string_view operation) const {
  return world().invokes().isInvoking(*this, operation);
}

bool Component::call(std::string_view operation, const OpArg& arg) {
  // operations() is virtual, so the search uses the table of the component's actual class.
  if (const Operation* op = operations().find(operation)) {
    op->call(*this, arg);
    return true;
  }
  Log::warning("'" + object_->name() + "' has no operation " + std::string(operation));
  return false;
}

const OperationTable& Component::operations() const {
  // Static because a reference to it is returned; a class that doesn't override this has no
  // operations, so call() on it returns false.
  static const OperationTable none{};
  return none;
}

}  // namespace engine
