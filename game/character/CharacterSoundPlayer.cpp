/*
 * Plays the pet's sounds through one AudioSource on its own object, looked up in onCreate. Nearly
 * all the named operations just pair a clip with a volume and hand both to play(), which replaces
 * the source's clip, sets the volume and starts it. PlayAnim_6_2 goes round play() to lay its clip
 * over the current one, PlayAnim_18_2 turns looping off first, and PlayDrink alternates between
 * two clips. Without an AudioSource no operation makes a sound.
 */
#include "game/character/CharacterSoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/base/MiniGamesPanel.h"

namespace game {

void CharacterSoundPlayer::onCreate() {
  _audioSrc = gameObject().getComponent<engine::AudioSource>();
  // Silent until the first sound sets a volume.
  if (_audioSrc) _audioSrc->setVolume(0);
}

// The volume stays on the source after a sound ends, so it is set anew on each call: Pada after
// Patoss starts at 0.6, not at the 0.2 left behind.
void CharacterSoundPlayer::play(const Clip& clip, float volume) {
  if (!_audioSrc) return;
  _audioSrc->setClip(clip);
  _audioSrc->setVolume(volume);
  _audioSrc->play();
}

void CharacterSoundPlayer::Patoss() { play(Patos, 0.2f); }
void CharacterSoundPlayer::Padapocetak() { play(Pad0, 0.6f); }
void CharacterSoundPlayer::Pada() { play(Pad, 0.6f); }
void CharacterSoundPlayer::Padakraj() { play(Pad2, 0.6f); }
void CharacterSoundPlayer::Smile() { play(Smeh, 0.8f); }
void CharacterSoundPlayer::Dancing() { play(Dancing1, 0.5f); }
void CharacterSoundPlayer::EmptySound() { play(Empty, 0.2f); }
void CharacterSoundPlayer::Hii() { play(Hi, 0.8f); }
void CharacterSoundPlayer::Jupii() { play(Jupi, 0.8f); }
void CharacterSoundPlayer::PlayAnim_0() { play(Anim_0, 0.6f); }
// The greeting keeps quiet behind the open mini-game panel.
void CharacterSoundPlayer::PlayAnim_1() { play(Anim_1, MiniGamesPanel::OpenMiniPanel ? 0.f : 1.f); }
// Shares its clip with PlayAnim_1, but at a fixed 0.5 whether or not the mini-game panel is open.
void CharacterSoundPlayer::PlayAnim_8() { play(Anim_1, 0.5f); }
void CharacterSoundPlayer::PlayAnim_tegovi() { play(Tegovi, 0.1f); }
void CharacterSoundPlayer::Tezii() { play(Tezi, 0.5f); }
void CharacterSoundPlayer::PlayAnim_2() { play(Anim_2, 0.5f); }
void CharacterSoundPlayer::PlayAnim_3() { play(Anim_3, 0.5f); }
void CharacterSoundPlayer::PlayAnim_4() { play(Anim_4, 0.5f); }
void CharacterSoundPlayer::PlayAnim_5() { play(Anim_5, 0.8f); }
void CharacterSoundPlayer::PlayAnim_5_2() { play(Anim_5_2, 0.5f); }
void CharacterSoundPlayer::PlayAnim_5_3() { play(Anim_5_3, 0.5f); }
void CharacterSoundPlayer::PlayAnim_6() { play(Anim_6, 0.8f); }
void CharacterSoundPlayer::Punchh() { play(Punch, 0.8f); }

// Laid over whatever the pet is saying instead of cutting it off: our source stops its main
// clip when the clip changes, so the clip is only set while nothing plays.
void CharacterSoundPlayer::PlayAnim_6_2() {
  if (!_audioSrc) return;
  if (!_audioSrc->isPlaying()) _audioSrc->setClip(Anim_6_2);
  // Needed when this is the first sound, since onCreate leaves the source at 0. It also moves the
  // level of a voice still playing, for example from the 0.8 of Hii to 0.5.
  _audioSrc->setVolume(0.5f);
  _audioSrc->playOneShot(Anim_6_2, 0.5f);
}

void CharacterSoundPlayer::PlayAnim_10() { play(Anim_10, 0.5f); }
void CharacterSoundPlayer::PlayAnim_12() { play(Anim_12, 0.5f); }
void CharacterSoundPlayer::PlayAnim_13() { play(Anim_13, 0.5f); }
void CharacterSoundPlayer::PlayAnim_14() { play(Anim_14, 0.5f); }
void CharacterSoundPlayer::PlayAnim_16() { play(Anim_16, 0.5f); }
void CharacterSoundPlayer::PlayAnim_17() { play(Anim_17, 0.5f); }

void CharacterSoundPlayer::PlayAnim_18_2() {
  // The flag belongs to the source and play() does not restore it, so sounds started later also
  // run without looping until something turns it on again.
  if (_audioSrc) _audioSrc->setLoop(false);
  play(Anim_18_2, 0.5f);
}

void CharacterSoundPlayer::PlayAnim_19() { play(Anim19, 0.5f); }
void CharacterSoundPlayer::PlayAnim_20() { play(Anim20, 0.5f); }
void CharacterSoundPlayer::PlayAnim_21() { play(Anim21, 0.5f); }
void CharacterSoundPlayer::PlayAnim_22() { play(Anim22, 0.5f); }
void CharacterSoundPlayer::PlayAnim_23() { play(Anim23, 0.5f); }
void CharacterSoundPlayer::PlayAnim_24() { play(Anim24, 0.5f); }
void CharacterSoundPlayer::PlayAnim_25() { play(Anim25, 0.5f); }
void CharacterSoundPlayer::PlayAnim_26() { play(Anim26, 0.5f); }
void CharacterSoundPlayer::PlayAnim_27() { play(Anim27, 0.5f); }
void CharacterSoundPlayer::PlayAnim_28() { play(Anim28, 0.5f); }
void CharacterSoundPlayer::PlayAnim_29() { play(Anim29, 0.5f); }
void CharacterSoundPlayer::PlayAnim_30() { play(Anim30, 0.5f); }
void CharacterSoundPlayer::PlayAnim_31() { play(Anim31, 0.5f); }
void CharacterSoundPlayer::PlayAnim_32() { play(Anim32, 0.5f); }
void CharacterSoundPlayer::PlayAnim_33() { play(Anim33, 0.5f); }
void CharacterSoundPlayer::PlayAnim_34() { play(Anim34, 0.5f); }
void CharacterSoundPlayer::PlayAnim_35() { play(Anim35, 0.5f); }
void CharacterSoundPlayer::PlayAnim_36() { play(Anim36, 0.5f); }

// Gulp and slurp in turn, starting with the gulp.
void CharacterSoundPlayer::PlayDrink() {
  // The flag starts false, so successive calls give Drink, Anim_17, Drink. It flips even when
  // play() returned early for lack of a source.
  play(mazenje ? Anim_17 : Drink, 0.5f);
  mazenje = !mazenje;
}

void CharacterSoundPlayer::ToiletFlush() { play(ToiletFlush1, 0.5f); }

}  // namespace game
