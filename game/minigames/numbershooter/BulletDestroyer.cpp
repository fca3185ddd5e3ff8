/*
 * Hides whatever enters its trigger under the name "Bullet" and ignores everything else.
 */
#include "game/minigames/numbershooter/BulletDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace game {

void BulletDestroyer::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name() == "Bullet") other.gameObject().setActive(false);
}

}  // namespace game
