#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Color.h"

namespace engine {

// The base of the controls the player works: buttons, sliders, scroll bars, toggles and
// text fields. A control answers the pointer only while interactable. Its look per state is a
// tint of the graphic on its own object, or a sprite shown in place of that graphic's own.
class Selectable : public Component {
public:
  enum class Transition { ColorTint, SpriteSwap };
  enum class State { Normal, Pressed, Disabled };

  static constexpr Color kNormalColor = Color::white();
  static constexpr Color kPressedColor{0.784f, 0.784f, 0.784f, 1};
  static constexpr Color kDisabledColor{0.784f, 0.784f, 0.784f, 0.5f};

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // Pressed while held down with the pointer over it.
  State state() const;

  Transition transition() const { return transition_; }
  void setTransition(Transition transition) { transition_ = transition; }
  void setColors(Color normal, Color pressed, Color disabled);
  void setSprites(std::string pressed, std::string disabled);
  // White unless tinting.
  Color tint() const;
  // The sprite to draw instead of the graphic's own; empty to keep that one.
  const std::string& spriteOverride() const;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onDisable() override;

protected:
  // The control's own answers; each comes only while interactable.
  virtual void pressed(const PointerEvent&) {}
  virtual void dragged(const PointerEvent&) {}
  // Released over the control it was pressed on.
  virtual void clicked() {}

private:
  bool interactable_ = true;
  bool held_ = false;
  bool pointerOver_ = false;
  Transition transition_ = Transition::ColorTint;
  Color normalColor_ = kNormalColor;
  Color pressedColor_ = kPressedColor;
  Color disabledColor_ = kDisabledColor;
  std::string pressedSprite_;
  std::string disabledSprite_;
};

}  // namespace engine
