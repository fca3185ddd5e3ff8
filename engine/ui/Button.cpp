/*
 * Wires button clicks to targets by operation name. Each wiring is kept twice: as a NamedClick
 * record that can be inspected, and as a handler in onClick_ that checks at click time whether the
 * target still exists, then either delivers the operation or logs a warning.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Compares addresses only: a destroyed target must not be touched to find out.
bool objectAlive(const World& world, const GameObject* object) {
  return std::ranges::any_of(world.objects(), [&](const auto& o) { return o.get() == object; });
}

// The owner is looked up first because reading its component list dereferences it; the component
// itself is then matched by address alone.
bool componentAlive(const World& world, const GameObject* owner, const Component* component) {
  if (!objectAlive(world, owner)) return false;
  return std::ranges::any_of(owner->components(), [&](const auto& c) { return c.get() == component; });
}

}  // namespace

void Button::addClick(GameObject& target, std::string operation, OpArg arg) {
  // The record copies the operation, so it must come before the handler below moves the string
  // away.
  namedClicks_.push_back({&target, nullptr, operation});
  onClick_.add([this, target = &target, operation = std::move(operation), arg = std::move(arg)] {
    if (objectAlive(world(), target))
      target->sendMessage(operation, arg);
    else
      warnTargetGone(operation);
  });
}

void Button::addClick(Component& target, std::string operation, OpArg arg) {
  namedClicks_.push_back({&target.gameObject(), &target, operation});
  // The owner's address is taken now, while the component is alive; asking a destroyed component
  // for it at click time would touch freed memory.
  onClick_.add([this, owner = &target.gameObject(), target = &target, operation = std::move(operation),
                arg = std::move(arg)] {
    if (componentAlive(world(), owner, target))
      target->call(operation, arg);
    else
      warnTargetGone(operation);
  });
}

void Button::warnTargetGone(const std::string& operation) const {
  Log::warning("Button '" + gameObject().name() + "': the target of " + operation + " is gone");
}

}  // namespace engine
