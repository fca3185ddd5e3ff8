#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control whose value follows the pointer along its box: the base of sliders and scroll
// bars. Listeners hear the value only when it really changes.
class SlidingControl : public Selectable {
public:
  // Where the value grows toward.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction() const { return direction_; }
  void setDirection(Direction direction) { direction_ = direction; }

  float value() const { return value_; }
  // Kept within the control's limits; a value that is not a number is refused with a log line.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

protected:
  // The nearest value the control can hold.
  virtual float constrain(float value) const = 0;
  // The value for the pointer at this fraction (0..1) of the way along the direction.
  virtual float valueAtFraction(float fraction) const = 0;
  // For subclasses whose limits changed: the value moves inside them, listeners hear it.
  void keepWithinLimits() { setValue(value_); }

  void pressed(const PointerEvent& e) override;
  void dragged(const PointerEvent& e) override;

private:
  // True when the value changed.
  bool store(float value);
  void follow(Vec2 screenPoint);
  float fractionAt(Vec2 screenPoint) const;

  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
