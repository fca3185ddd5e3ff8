/*
 * Turns pointer events into the pressed, dragged and clicked hooks, and the resulting state into a
 * tint or a sprite name. A press sets held_, and release or disabling clears it; pointerOver_
 * follows the drag, so a press that slides off looks normal but shows as pressed again when it
 * returns.
 */
#include "engine/ui/Selectable.h"

#include <utility>

#include "engine/input/PointerEvent.h"

namespace engine {

Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  return held_ && pointerOver_ ? State::Pressed : State::Normal;
}

void Selectable::setColors(Color normal, Color pressed, Color disabled) {
  normalColor_ = normal;
  pressedColor_ = pressed;
  disabledColor_ = disabled;
}

void Selectable::setSprites(std::string pressed, std::string disabled) {
  pressedSprite_ = std::move(pressed);
  disabledSprite_ = std::move(disabled);
}

Color Selectable::tint() const {
  if (transition_ != Transition::ColorTint) return Color::white();
  switch (state()) {
    case State::Pressed: return pressedColor_;
    case State::Disabled: return disabledColor_;
    case State::Normal: break;
  }
  return normalColor_;
}

const std::string& Selectable::spriteOverride() const {
  // Static, so the reference returned for "no override" stays valid after the call.
  static const std::string none;
  if (transition_ != Transition::SpriteSwap) return none;
  switch (state()) {
    case State::Pressed: return pressedSprite_;
    case State::Disabled: return disabledSprite_;
    case State::Normal: break;
  }
  return none;
}

void Selectable::onPointerDown(const PointerEvent& e) {
  if (!interactable_) return;
  held_ = true;
  pointerOver_ = true;
  pressed(e);
}

void Selectable::onPointerDrag(const PointerEvent& e) {
  if (!held_ || !interactable_) return;
  pointerOver_ = e.overTarget;
  dragged(e);
}

void Selectable::onPointerUp(const PointerEvent& e) {
  // The hold ends even if the control stopped being interactable meanwhile, so no press is left
  // over. Both flags are cleared before clicked(), whose handlers therefore don't see the Pressed
  // state.
  bool wasHeld = std::exchange(held_, false);
  pointerOver_ = false;
  if (wasHeld && interactable_ && e.overTarget) clicked();
}

void Selectable::onDisable() {
  // Without this reset, a control disabled in mid-press could come back still held.
  held_ = false;
  pointerOver_ = false;
}

}  // namespace engine
