#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Operations.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// Clicks when released over itself after being pressed, while interactable.
class Button : public Selectable {
public:
  // A click wired by name: to every component of `object`, or to `component` alone.
  struct NamedClick {
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::string operation;
  };

  UiEvent<>& onClick() { return onClick_; }
  const UiEvent<>& onClick() const { return onClick_; }
  void addClick(std::function<void()> handler) { onClick_.add(std::move(handler)); }
  // Scene wiring by name: the click sends the operation to every component of the object,
  // or calls it on one component. A target destroyed by then is skipped with a log line.
  void addClick(GameObject& target, std::string operation, OpArg arg = {});
  void addClick(Component& target, std::string operation, OpArg arg = {});
  // The by-name wiring so far, so a check can find clicks that reach no operation.
  const std::vector<NamedClick>& namedClicks() const { return namedClicks_; }

protected:
  void clicked() override { onClick_.invoke(); }

private:
  void warnTargetGone(const std::string& operation) const;

  UiEvent<> onClick_;
  std::vector<NamedClick> namedClicks_;
};

}  // namespace engine
