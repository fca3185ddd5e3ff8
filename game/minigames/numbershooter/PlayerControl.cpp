/*
 * Moves the ship and fires its bullets. Each frame of a running play first steers towards a held
 * finger, which also drives the firing timer, then climbs at the current pace. Bullets are taken
 * in turn from a fixed pool, and other objects place themselves relative to the ship through the
 * static thisR.
 */
#include "game/minigames/numbershooter/PlayerControl.h"

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/minigames/numbershooter/BulletScript.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"

namespace game {
namespace {
// The ship heads for a height it never reaches: it simply climbs for the whole play.
constexpr float kClimbTarget = 150000;  // UI units
}  // namespace

engine::Transform* PlayerControl::thisR = nullptr;

engine::Vec3 PlayerControl::shipPoint(engine::Vec2 offset) {
  // With no ship alive the offset is measured from the world's origin.
  const engine::Vec3 ship = thisR ? thisR->position() : engine::Vec3{};
  return {ship.x + offset.x * ShooterPace::kWorldPerUi, ship.y + offset.y * ShooterPace::kWorldPerUi, ship.z};
}

void PlayerControl::onCreate() {
  thisR = &transform();
  const engine::Vec3 at = transform().position();
  startPos = {at.x / ShooterPace::kWorldPerUi, at.y / ShooterPace::kWorldPerUi};
  bulletCtrl = 0;
  for (BulletScript* bullet : bullets) bullet->Init();
}

void PlayerControl::onDestroy() {
  // Cleared only if it still points here, so a ship going away late does not wipe out its
  // successor's entry.
  if (thisR == &transform()) thisR = nullptr;
}

void PlayerControl::StartGame() { ResetPlayerPosition(); }

void PlayerControl::GameOver() {
  for (BulletScript* bullet : bullets) bullet->gameObject().setActive(false);
}

void PlayerControl::ResetPlayerPosition() {
  if (!thisR) thisR = &transform();
  transform().setPosition({startPos.x * ShooterPace::kWorldPerUi, startPos.y * ShooterPace::kWorldPerUi,
                           transform().position().z});
}

void PlayerControl::FireBullets() {
  // Without this an empty pool would be indexed and then divided by in the modulo.
  if (bullets.empty()) return;
  bullets[static_cast<size_t>(bulletCtrl)]->FireBullet();
  bulletCtrl = (bulletCtrl + 1) % static_cast<int>(bullets.size());
}

void PlayerControl::onUpdate() {
  if (!NumberShooterMain::gameOn) return;
  steer();
  // Read after steer, so the side position it just set is kept.
  engine::Vec3 at = transform().position();
  // The starting pace of 200 UI units a second makes 2 world units a second.
  const float step = NumberShooterMain::pace.playerYMoveSpeed * ShooterPace::kWorldPerUi * time().deltaTime();
  at.y = engine::cs::moveTowards(at.y, kClimbTarget * ShooterPace::kWorldPerUi, step);
  transform().setPosition(at);
}

void PlayerControl::steer() {
  const engine::Vec2 finger = engine::Input::pointerPosition();
  // Both limits are exclusive, and a finger outside them neither steers nor fires. The timer then
  // pauses and goes on from its old value at the next hold.
  if (!engine::Input::pointerHeld() || finger.y <= NumberShooterMain::botScrLimit ||
      finger.y >= NumberShooterMain::topScrLimit)
    return;
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vec3 world = camera->screenToWorldPoint({finger.x, finger.y, 0});
    const engine::Vec3 at = transform().position();
    transform().setPosition({world.x, at.y, 0});
  }
  timer += time().deltaTime();
  if (timer >= kFirePeriod) {
    // Time beyond the period is dropped, so a long frame fires one bullet, not several.
    timer = 0;
    FireBullets();
  }
}

}  // namespace game
