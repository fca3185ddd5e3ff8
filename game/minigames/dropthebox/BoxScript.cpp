/*
 * Plays the landing sound on a hit and ends the play when a box other than FirstBox meets the
 * ground. The shared gameOver flag is raised before the call, so later hits don't repeat it.
 */
#include "game/minigames/dropthebox/BoxScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "game/minigames/dropthebox/DropTheBox.h"

namespace game {

void BoxScript::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.collider) return;
  if (knock && thud) knock->playOneShot(thud);
  if (collision.collider->gameObject().name() == "Ground" && gameObject().name() != "FirstBox" &&
      !DropTheBox::gameOver) {
    DropTheBox::gameOver = true;
    if (DropTheBox::Instance) DropTheBox::Instance->GameOver();
  }
}

}  // namespace game
