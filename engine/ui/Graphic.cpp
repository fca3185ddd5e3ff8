/*
 * Finds a graphic's box on its own object and tests screen points against it; without a
 * RectTransform the graphic takes no pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

bool Graphic::takesPointerAt(Vec2 screenPoint) const {
  if (!raycastTarget_ || !isActiveAndEnabled()) return false;
  RectTransform* box = rectTransform();
  return box && box->contains(screenPoint);
}

}  // namespace engine
