/*
 * Plays the card's animation and click separately, so either works with the other unset.
 */
#include "game/minigames/KARTICA.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace game {

void KARTICA::onPointerDown(const engine::PointerEvent&) {
  if (kartica) kartica->Play("KARTICA");
  if (zvuk && klik) zvuk->playOneShot(klik, kClickVolume);
}

}  // namespace game
