/*
 * Gives the pet its voice: an audio source on the mixer's voice group and a sound player whose
 * clip fields are filled from a table of names. buildPetSounds() also creates the pet's effects
 * and stores them in the player, then links the greeting hook of the animator to the character.
 * The animator therefore has to be on the character before the call.
 */
#include "game/character/PetSounds.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/character/PetEffects.h"
#include "game/character/PlayHii.h"

namespace game {
namespace {

constexpr const char* kVoiceGroup = "Tuk";

// Each name is both the file name without its extension and the key to a field, so {"Patos", ...}
// loads sound/pet/Patos.wav. A clip field of the player that has no row here is not loaded by
// buildPetSounds(), and renaming a file means changing its row.
const PetClip kPetClips[] = {
    {"Empty", &CharacterSoundPlayer::Empty},
    {"Patos", &CharacterSoundPlayer::Patos},
    {"Pad", &CharacterSoundPlayer::Pad},
    {"Pad0", &CharacterSoundPlayer::Pad0},
    {"Pad2", &CharacterSoundPlayer::Pad2},
    {"Anim_0", &CharacterSoundPlayer::Anim_0},
    {"Anim_1", &CharacterSoundPlayer::Anim_1},
    {"Anim_2", &CharacterSoundPlayer::Anim_2},
    {"Anim_3", &CharacterSoundPlayer::Anim_3},
    {"Anim_4", &CharacterSoundPlayer::Anim_4},
    {"Anim_5", &CharacterSoundPlayer::Anim_5},
    {"Anim_5_2", &CharacterSoundPlayer::Anim_5_2},
    {"Anim_5_3", &CharacterSoundPlayer::Anim_5_3},
    {"Anim_6", &CharacterSoundPlayer::Anim_6},
    {"Punch", &CharacterSoundPlayer::Punch},
    {"Anim_6_2", &CharacterSoundPlayer::Anim_6_2},
    {"Anim_10", &CharacterSoundPlayer::Anim_10},
    {"Anim_12", &CharacterSoundPlayer::Anim_12},
    {"Anim_13", &CharacterSoundPlayer::Anim_13},
    {"Anim_14", &CharacterSoundPlayer::Anim_14},
    {"Anim_16", &CharacterSoundPlayer::Anim_16},
    {"Anim_17", &CharacterSoundPlayer::Anim_17},
    {"Anim_18_2", &CharacterSoundPlayer::Anim_18_2},
    {"Anim19", &CharacterSoundPlayer::Anim19},
    {"Anim20", &CharacterSoundPlayer::Anim20},
    {"Anim21", &CharacterSoundPlayer::Anim21},
    {"Anim22", &CharacterSoundPlayer::Anim22},
    {"Anim23", &CharacterSoundPlayer::Anim23},
    {"Anim24", &CharacterSoundPlayer::Anim24},
    {"Anim25", &CharacterSoundPlayer::Anim25},
    {"Anim26", &CharacterSoundPlayer::Anim26},
    {"Anim27", &CharacterSoundPlayer::Anim27},
    {"Anim28", &CharacterSoundPlayer::Anim28},
    {"Anim29", &CharacterSoundPlayer::Anim29},
    {"Anim30", &CharacterSoundPlayer::Anim30},
    {"Anim31", &CharacterSoundPlayer::Anim31},
    {"Anim32", &CharacterSoundPlayer::Anim32},
    {"Anim33", &CharacterSoundPlayer::Anim33},
    {"Anim34", &CharacterSoundPlayer::Anim34},
    {"Anim35", &CharacterSoundPlayer::Anim35},
    {"Anim36", &CharacterSoundPlayer::Anim36},
    {"Dancing1", &CharacterSoundPlayer::Dancing1},
    {"Hi", &CharacterSoundPlayer::Hi},
    {"Jupi", &CharacterSoundPlayer::Jupi},
    {"Smeh", &CharacterSoundPlayer::Smeh},
    {"Tegovi", &CharacterSoundPlayer::Tegovi},
    {"Tezi", &CharacterSoundPlayer::Tezi},
    {"ToiletFlush1", &CharacterSoundPlayer::ToiletFlush1},
    {"Drink", &CharacterSoundPlayer::Drink},
};

}  // namespace

std::span<const PetClip> petClips() { return kPetClips; }

// Call it once for a character: every call adds another source and player and builds another set
// of effects. The returned player is a component of the character.
CharacterSoundPlayer& buildPetSounds(engine::GameObject& character, engine::AudioMixer& mixer) {
  auto& source = character.addComponent<engine::AudioSource>();
  source.setOutputGroup(mixer.group(kVoiceGroup));
  auto& player = character.addComponent<CharacterSoundPlayer>();
  const auto folder = engine::Resources::assetRoot() / "sound" / "pet";
  // The member access clip.field binds before .*, so this assigns to whichever player field the
  // row points at.
  for (const PetClip& clip : kPetClips) player.*clip.field = engine::AudioClip::loadWav(folder / (std::string(clip.name) + ".wav"));
  // The effects are made here so that the player holds the same objects the clips animate.
  const PetEffects effects = buildPetEffects(character.world(), character);
  player.food = effects.food;
  player.EfekatVatra = effects.fire;
  player.EfekatZvezdice = effects.stars;
  // Without an Animator, or without a PlayHii hook in its controller, this step is skipped and the
  // rest of the sounds still work. Adding the animator afterwards does not make up for it, as
  // nothing here runs again.
  if (auto* anim = character.getComponent<engine::Animator>())
    if (auto* hello = anim->getStateHook<PlayHii>()) hello->tmp = &character;
  return player;
}

}  // namespace game
