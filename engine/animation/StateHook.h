#pragma once

namespace engine {

class Animator;

// Code attached to a state by name in the controller. Each animator gets its own instances,
// made by the factory registered under that name (Animator::registerStateHook).
class StateHook {
public:
  virtual ~StateHook() = default;
  // At the end of the animation step in which the state was entered.
  virtual void onStateEnter(Animator& /*animator*/, int /*layer*/) {}
  // At the end of every later animation step while the state is current.
  virtual void onStateUpdate(Animator& /*animator*/, int /*layer*/) {}
  // When the state is left, before the next one starts.
  virtual void onStateExit(Animator& /*animator*/, int /*layer*/) {}
};

}  // namespace engine
