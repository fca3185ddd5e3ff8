#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// A screen-space layer of UI. Its box covers the screen; the elements inside are laid out in
// units of the reference resolution, scaled to the screen by a blend of the width ratio and
// the height ratio. Canvases draw in sort order (higher on top) and take the pointer in the
// opposite order. A canvas belongs on a root object: it places its own transform.
class Canvas : public Component {
public:
  static constexpr Vec2 kPortraitReference{1080, 1920};

  Vec2 referenceResolution() const { return reference_; }
  // A size that is not positive is refused with a log line.
  void setReferenceResolution(Vec2 size);
  bool landscape() const { return reference_.x > reference_.y; }
  // Turns the reference resolution to the wanted shape by swapping its sides.
  void setLandscape(bool landscape);

  // 0 follows the width ratio, 1 the height ratio, between blends them (on a log scale, so
  // a screen twice as wide and half as high keeps scale 1 at 0.5).
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);

  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // Screen pixels per canvas unit for the current screen.
  float scaleFactor() const;
  // Sizes and places the canvas's box over the current screen.
  void fitToScreen();

  void onCreate() override;
  void onEnable() override;

private:
  // The canvas's box, added when the object has none yet.
  RectTransform& ensureBox();

  Vec2 reference_ = kPortraitReference;
  float match_ = 0.5f;
  int sortOrder_ = 0;
};

}  // namespace engine
