/*
 * Makes the view at the given index the only active one of five, skipping unset views, then plays
 * the selection sound.
 */
#include "game/minigames/Minigamelist.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void Minigamelist::show(size_t index) {
  const std::array<engine::GameObject*, 5> views{f1, f2, f3, f4, f5};
  for (size_t i = 0; i < views.size(); ++i)
    if (views[i]) views[i]->setActive(i == index);
  if (_audioSrc && Play) _audioSrc->playOneShot(Play, 1);
}

}  // namespace game
