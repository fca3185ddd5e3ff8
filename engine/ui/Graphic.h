#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/Color.h"

namespace engine {

class RectTransform;

// Something drawn in a UI element's box: the base of images and texts. A raycast target
// takes the pointer when it is the topmost one under it.
class Graphic : public Component {
public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform* rectTransform() const;
  // An enabled raycast target on an active object whose box holds the point.
  bool takesPointerAt(Vec2 screenPoint) const;

protected:
  Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

private:
  Color color_;
  bool raycastTarget_;
};

}  // namespace engine
