/*
 * Switches two volume parameters on the player's mixer between 0 and -80 decibels. Without a
 * player or a mixer the call does nothing and is not repeated later.
 */
#include "game/rooms/PetMixer.h"

#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"

namespace game {
namespace {

void setParameter(std::string_view parameter, float db) {
  const PlayerManager* player = Managers::Player();
  if (player && player->KarakterZvuk) player->KarakterZvuk->setFloat(parameter, db);
}

}  // namespace

void PetMixer::setVoice(bool on) { setParameter("TukVolume", on ? kOpenDb : kMutedDb); }

void PetMixer::setSounds(bool on) { setParameter("Zvuk", on ? kOpenDb : kMutedDb); }

}  // namespace game
