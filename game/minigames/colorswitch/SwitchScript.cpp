/*
 * Keeps a gate's state and picture in step and judges the cars that enter it: a match scores, a
 * mismatch costs a life, and either way the car is hidden and the controller told.
 */
#include "game/minigames/colorswitch/SwitchScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/colorswitch/ColorSwitch.h"

namespace game {

bool SwitchScript::noMoreLevels = false;

// The lookup is made once, even if it finds no picture.
void SwitchScript::takeImage() {
  if (init) return;
  img = gameObject().getComponent<engine::SpriteRenderer>();
  init = true;
}

// Flips what the picture shows rather than isOn; show() then sets both.
void SwitchScript::SwitchColor() {
  takeImage();
  if (!img || !ColorSwitch::Instance) return;
  show(!ColorSwitch::shows(*img, ColorSwitch::Instance->onSprite));
}

void SwitchScript::show(bool on) {
  takeImage();
  isOn = on;
  if (img && ColorSwitch::Instance)
    img->setSprite(on ? ColorSwitch::Instance->onSprite : ColorSwitch::Instance->offSprite);
}

void SwitchScript::onTriggerEnter2D(engine::Collider2D& other) {
  auto* car = other.gameObject().getComponent<engine::SpriteRenderer>();
  ColorSwitch* controller = ColorSwitch::Instance;
  if (!car || !controller || other.gameObject().name() != "Car") return;
  const bool carOn = ColorSwitch::shows(*car, controller->carOnSprite);
  const bool carOff = ColorSwitch::shows(*car, controller->carOffSprite);
  if ((carOn && isOn) || (carOff && !isOn)) {
    ColorSwitch::numberOfContacts += 1;
    if (Klik && good) Klik->playOneShot(good);
  } else {
    controller->RemoveOneLife();
    if (Klik && wrong) Klik->playOneShot(wrong);
  }
  // The car is back in its pool before caught() runs.
  other.gameObject().setActive(false);
  controller->caught();
}

}  // namespace game
