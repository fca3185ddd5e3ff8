/*
 * Places a pooled bullet above the ship, shows it when fired and moves it straight up. Targets are
 * kept in UI units, positions in world units.
 */
#include "game/minigames/numbershooter/BulletScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"
#include "game/minigames/numbershooter/PlayerControl.h"

namespace game {
namespace {
constexpr float kAboveShip = 100;  // UI units
// How far above its firing point a bullet aims, in UI units.
constexpr float kRange = 2000;
}  // namespace

void BulletScript::Init() {
  if (PlayerControl::thisR) transform().setPosition(PlayerControl::shipPoint({0, kAboveShip}));
  // Init leaves the bullet hidden until FireBullet.
  gameObject().setActive(false);
}

void BulletScript::FireBullet() {
  const engine::Vec3 from = PlayerControl::shipPoint({0, kAboveShip});
  transform().setPosition(from);
  // The world position is divided back to UI units before the range is added.
  targetPos = {from.x / ShooterPace::kWorldPerUi, from.y / ShooterPace::kWorldPerUi + kRange};
  gameObject().setActive(true);
  if (audio && click) audio->playOneShot(click, 1.f);
}

void BulletScript::onUpdate() {
  engine::Vec3 at = transform().position();
  // The pace is read each frame, so a change of speed also reaches bullets in flight.
  const float step = NumberShooterMain::pace.bulletSpeed * ShooterPace::kWorldPerUi * time().deltaTime();
  at.y = engine::cs::moveTowards(at.y, targetPos.y * ShooterPace::kWorldPerUi, step);
  transform().setPosition(at);
}

}  // namespace game
