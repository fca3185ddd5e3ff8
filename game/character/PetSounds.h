#pragma once
#include <span>

#include "game/character/CharacterSoundPlayer.h"

namespace engine {
class AudioMixer;
class GameObject;
}  // namespace engine

namespace game {

// One clip field of the sound player and the file under assets/sound/pet/ that fills it.
struct PetClip {
  const char* name;
  CharacterSoundPlayer::Clip CharacterSoundPlayer::*field;
};
std::span<const PetClip> petClips();

// The pet's own audio source, on the mixer's voice group so panels can hush it, and the sound
// player with every clip loaded (a missing file is logged and that sound stays silent).
CharacterSoundPlayer& buildPetSounds(engine::GameObject& character, engine::AudioMixer& mixer);

}  // namespace game
