/*
 * Turns a press or drag into a value: the pointer becomes a fraction of the box along the
 * direction, and the subclass maps that fraction to a value. Both setters go through store(), so
 * they refuse and constrain alike. Only setValue() tells the listeners.
 */
#include "engine/ui/SlidingControl.h"

#include <cmath>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SlidingControl::setValue(float value) {
  if (store(value)) onValueChanged_.invoke(value_);
}

void SlidingControl::setValueWithoutNotify(float value) { store(value); }

bool SlidingControl::store(float value) {
  if (std::isnan(value)) {
    Log::warning("Control '" + gameObject().name() + "': value is not a number; kept");
    return false;
  }
  // Compared after constraining: with limits 0 to 1 and 1 held, setting 5 gives 1 again and counts
  // as no change.
  float constrained = constrain(value);
  if (constrained == value_) return false;
  value_ = constrained;
  return true;
}

void SlidingControl::pressed(const PointerEvent& e) { follow(e.position); }
void SlidingControl::dragged(const PointerEvent& e) { follow(e.position); }

void SlidingControl::follow(Vec2 screenPoint) {
  RectTransform* box = gameObject().getComponent<RectTransform>();
  // fractionAt() divides by both sizes and dereferences the RectTransform without a check of its
  // own.
  if (!box || box->rect().width <= 0 || box->rect().height <= 0) return;
  setValue(valueAtFraction(fractionAt(screenPoint)));
}

float SlidingControl::fractionAt(Vec2 screenPoint) const {
  const RectTransform& box = *gameObject().getComponent<RectTransform>();
  Rect area = box.rect();
  Vec2 local = box.screenToLocal(screenPoint);
  float across = (local.x - area.x) / area.width;
  float up = (local.y - area.y) / area.height;
  // At a quarter of the way across, RightToLeft gives 0.75; clamping keeps a drag beyond the box
  // at 0 or 1.
  switch (direction_) {
    case Direction::RightToLeft: return cs::clamp01(1 - across);
    case Direction::BottomToTop: return cs::clamp01(up);
    case Direction::TopToBottom: return cs::clamp01(1 - up);
    case Direction::LeftToRight: break;
  }
  return cs::clamp01(across);
}

}  // namespace engine
