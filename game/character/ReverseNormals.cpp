/*
 * Toggles the sprite's horizontal flip once at start, so a picture already flipped ends up
 * unflipped.
 */
#include "game/character/ReverseNormals.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ReverseNormals::onStart() {
  if (auto* picture = gameObject().getComponent<engine::SpriteRenderer>()) picture->setFlipX(!picture->flipX());
}

}  // namespace game
