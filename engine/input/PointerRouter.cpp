/*
 * Picks a target on the press and keeps it until release, sending each phase to the target's
 * active components. Between frames componentDestroyed() can clear the target, so route() does not
 * send to an object that is gone.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/PointerPicker.h"

namespace engine {

void PointerRouter::addPicker(PointerPicker* picker) {
  if (!picker || std::ranges::find(pickers_, picker) != pickers_.end()) return;
  // Equal priorities keep the order they were added in: a second 10 goes after the first.
  auto at = std::ranges::upper_bound(pickers_, picker->pickPriority(), {}, &PointerPicker::pickPriority);
  pickers_.insert(at, picker);
}

void PointerRouter::removePicker(PointerPicker* picker) { std::erase(pickers_, picker); }

GameObject* PointerRouter::pick(Vec2 screen) const {
  for (PointerPicker* p : pickers_) {
    GameObject* hit = p->pick(screen);
    // An inactive or destroyed hit doesn't block the pickers after it.
    if (hit && hit->activeInHierarchy() && !hit->isDestroyed()) return hit;
  }
  return nullptr;
}

void PointerRouter::route(const ButtonState& button, Vec2 position, Vec2 delta) {
  goneFromTarget_.clear();
  // Tested before held, which is also true in the press frame. A miss clears target_, so the drags
  // that follow reach nobody.
  if (button.down) {
    target_ = pick(position);
    if (target_) send(Phase::Down, {position, {}, target_, true});
  } else if (button.held && target_) {
    send(Phase::Drag, {position, delta, target_, pick(position) == target_});
  } else if (button.up && target_) {
    GameObject* released = target_;
    // Cleared before sending, so target() is already null inside the release hooks.
    target_ = nullptr;
    send(Phase::Up, {position, delta, released, pick(position) == released});
  }
}

void PointerRouter::send(Phase phase, const PointerEvent& event) {
  GameObject& object = *event.target;
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (!c.isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Down: c.onPointerDown(event); break;
      case Phase::Drag: c.onPointerDrag(event); break;
      case Phase::Up: c.onPointerUp(event); break;
    }
  }
}

void PointerRouter::componentDestroyed(Component& component) {
  if (!target_ || &component.gameObject() != target_) return;
  // The component is still in its object's list at this point, so it has to be remembered as gone.
  goneFromTarget_.push_back(&component);
  if (target_->isDestroyed() || nothingLeftOnTarget()) target_ = nullptr;
}

bool PointerRouter::nothingLeftOnTarget() const {
  return std::ranges::all_of(target_->components(), [this](const auto& c) {
    return std::ranges::find(goneFromTarget_, c.get()) != goneFromTarget_.end();
  });
}

}  // namespace engine
