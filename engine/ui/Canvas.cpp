/*
 * Fits the canvas box to the screen so that box size times scale gives the screen size in pixels.
 * The setters for the reference and the match store their value and refit at once, and enabling
 * refits too; the screen is measured afresh on each fit.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::setReferenceResolution(Vec2 size) {
  // Written as a negated test so that a NaN side is refused too, since every comparison with NaN
  // is false.
  if (!(size.x > 0 && size.y > 0)) {
    Log::warning("Canvas '" + gameObject().name() + "': reference resolution must be positive; kept");
    return;
  }
  reference_ = size;
  fitToScreen();
}

void Canvas::setLandscape(bool wanted) {
  if (wanted != landscape()) setReferenceResolution({reference_.y, reference_.x});
}

void Canvas::setMatchWidthOrHeight(float match) {
  if (std::isnan(match)) {
    Log::warning("Canvas '" + gameObject().name() + "': match is not a number; kept");
    return;
  }
  match_ = cs::clamp01(match);
  fitToScreen();
}

float Canvas::scaleFactor() const {
  // With a 1080x1920 reference, a 2160x1920 screen and match 0.5, the logs are 1 and 0, the blend
  // is 0.5 and the scale about 1.41.
  float widthLog = std::log2(float(Screen::width()) / reference_.x);
  float heightLog = std::log2(float(Screen::height()) / reference_.y);
  return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

void Canvas::fitToScreen() {
  RectTransform& rect = ensureBox();
  float scale = scaleFactor();
  Vec2 screen{float(Screen::width()), float(Screen::height())};
  rect.setSizeDelta(screen * (1 / scale));
  // The position places the pivot, not a corner: a centred pivot on a 1080x1920 screen goes to
  // (540, 960).
  transform().setPosition({screen.x * rect.pivot().x, screen.y * rect.pivot().y, 0});
  transform().setLocalScale({scale, scale, scale});
}

void Canvas::onCreate() {
  ensureBox();
  world().system<UiSystem>().addCanvas(*this);
}

void Canvas::onEnable() { fitToScreen(); }

RectTransform& Canvas::ensureBox() {
  if (auto* rect = gameObject().getComponent<RectTransform>()) return *rect;
  return gameObject().addComponent<RectTransform>();
}

}  // namespace engine
