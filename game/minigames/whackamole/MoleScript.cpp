/*
 * Drives one hole's figure through rising, waiting and sinking. ActivateMole draws what the figure
 * is and starts it, onUpdate moves it frame by frame, and DectivateMole hides it and resets its
 * state for the next rise. The controller in WhackAMoleMain starts figures and sets isHit on a
 * tap; in return the figure reports an escaped mole and each deactivation to it.
 */
#include "game/minigames/whackamole/MoleScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/whackamole/WhackAMoleMain.h"

namespace game {

namespace {
constexpr int kBombBelow = 10;    // r < 10: a bomb (10 %)
constexpr int kCarrotBelow = 40;  // 10 <= r < 40: a carrot (30 %), else a mole (60 %)
}  // namespace

void MoleScript::onStart() {
  startPos = transform().localPosition();
  upPosition = {startPos.x, WhackAMoleMain::Instance ? WhackAMoleMain::Instance->moleUpY : startPos.y, startPos.z};
  isActive = isHit = isUp = false;
  timer = 0;
  thisRend = gameObject().getComponent<engine::SpriteRenderer>();
  collider = gameObject().getComponent<engine::BoxCollider>();
}

void MoleScript::ActivateMole(float _timeUp, float _speed) {
  timeToBeUp = _timeUp;
  speed = _speed;
  timer = 0;
  isActive = true;
  isUp = false;
  const int r = engine::Random::shared().range(0, 100);
  const int kind = r < kBombBelow ? WhackAMoleMain::kBomb : r < kCarrotBelow ? WhackAMoleMain::kCarrot
                                                                             : WhackAMoleMain::kMole;
  // Indexed by kBomb, kCarrot and kMole, as moleSprites is, so the three orders must stay the
  // same.
  static constexpr const char* kNames[] = {"Bomb", "Carrot", "Mole"};
  gameObject().setName(kNames[kind]);
  if (thisRend) {
    thisRend->setColor(engine::Color::white());
    if (WhackAMoleMain::Instance) thisRend->setSprite(WhackAMoleMain::Instance->moleSprites[size_t(kind)]);
  }
  if (collider) collider->setEnabled(true);
}

bool MoleScript::moveToward(engine::Vec3 target) {
  const engine::Vec3 at = transform().localPosition();
  const float step = speed * time().deltaTime();
  const engine::Vec3 to = target - at;
  const float distance = to.length();
  // The last step lands on the target itself instead of overshooting. With 2 units to go and a
  // step of 0.05, the figure covers 1/40 of the way.
  transform().setLocalPosition(distance <= step || distance == 0 ? target : at + to * (step / distance));
  // The exact comparison works because the final step copies the target.
  return transform().localPosition().y == target.y;
}

void MoleScript::onUpdate() {
  if (!isActive) return;
  // A hit figure sinks from wherever it is, even in mid-rise, and skips the life check below.
  if (isHit) {
    if (moveToward(startPos)) DectivateMole();
    return;
  }
  if (!isUp) {
    if (!moveToward(upPosition)) return;
    isUp = true;
  }
  timer += time().deltaTime();
  if (timer <= timeToBeUp) return;
  if (!moveToward(startPos)) return;
  // A mole that got away costs a life; carrots and bombs may sink in peace.
  if (gameObject().name() == "Mole" && WhackAMoleMain::Instance) WhackAMoleMain::Instance->ReduceLife();
  // ReduceLife may have ended the play and reset this figure already; this call then repeats the
  // reset.
  DectivateMole();
}

// Each call also raises the speeds through IncreaseSpeed, including the calls that clear the whole
// field.
void MoleScript::DectivateMole() {
  isActive = false;
  isHit = false;
  transform().setLocalPosition(startPos);
  timer = 0;
  isUp = false;
  if (thisRend) thisRend->setColor({0, 0, 0, 0});
  if (collider) collider->setEnabled(false);
  if (WhackAMoleMain::Instance) WhackAMoleMain::Instance->IncreaseSpeed();
}

}  // namespace game
