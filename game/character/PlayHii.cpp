/*
 * Plays a greeting on entry to the animator state that carries the hook. Hooks come from a
 * registered factory, so a new one has no `tmp` and stays silent until it is set.
 */
#include "game/character/PlayHii.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/character/CharacterSoundPlayer.h"

namespace game {

void PlayHii::onStateEnter(engine::Animator&, int) {
  if (!tmp) return;
  if (auto* sounds = tmp->getComponent<CharacterSoundPlayer>()) sounds->PlayAnim_1();
}

void PlayHii::registerHooks() {
  engine::Animator::registerStateHook("PlayHii", [] { return std::make_unique<PlayHii>(); });
}

}  // namespace game
