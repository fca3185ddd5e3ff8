/*
 * Turns the figure's collisions into points or the end of the play. The touched object's name
 * picks the branch: a platform's top goes to land, a side to knocked. Both work on the static play
 * state in TowerJumpMain and do nothing once gameOn is false. The end reaches the controller's
 * GameOver through a delayed call, so the figure can tumble first.
 */
#include "game/minigames/towerjump/TowerJumpPlayerScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/towerjump/PlatformScript.h"
#include "game/minigames/towerjump/TowerJumpMain.h"

namespace game {

void TowerJumpPlayerScript::GameOver() {
  if (TowerJumpMain::Instance) TowerJumpMain::Instance->GameOver();
}

void TowerJumpPlayerScript::onCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject& touched = collision.collider->gameObject();
  if (touched.name() == "Platform")
    land(touched);
  else if (touched.name() == "Right")
    knocked(true);
  else if (touched.name() == "Left")
    knocked(false);
}

// A landing after the play has ended (the figure falling back after a knock) scores nothing.
void TowerJumpPlayerScript::land(engine::GameObject& top) {
  TowerJumpMain* main = TowerJumpMain::Instance;
  if (!main || !TowerJumpMain::gameOn) return;
  TowerJumpMain::canJump = true;
  engine::Transform* platform = top.transform().parent();
  if (platform)
    if (auto* slide = platform->gameObject().getComponent<PlatformScript>()) slide->gotToCenter = true;
  main->GeneratePlatform();
  // The new name keeps a second contact with this top from matching "Platform" and scoring again.
  top.setName("old");
  TowerJumpMain::score += 1;
  TowerJumpMain::minPlatformSpeed += TowerJumpMain::kSpeedStep;
  TowerJumpMain::maxPlatformspeed += TowerJumpMain::kSpeedStep;
  // Children 1 and 2 are the sides by creation order; left active, they could still knock a figure
  // that has already landed here.
  if (platform)
    for (size_t i : {size_t(1), size_t(2)})
      if (engine::Transform* side = platform->child(i)) side->gameObject().setActive(false);
  main->landed();
}

// Once a play is over, a further bump schedules no second game over.
void TowerJumpPlayerScript::knocked(bool fromTheRight) {
  if (!TowerJumpMain::gameOn) return;
  TowerJumpMain::generateMore = false;
  if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
    // Sideways speed is kept and vertical speed dropped; a hit on "Right" then pushes toward
    // negative x, away from the platform.
    body->setVelocity({body->velocity().x, 0});
    body->addForce({fromTheRight ? -kKnock : kKnock, 0}, engine::ForceMode2D::Impulse);
  }
  TowerJumpMain::gameOn = false;
  TowerJumpMain::canJump = false;
  invoke("GameOver", kGameOverDelay);
}

}  // namespace game
