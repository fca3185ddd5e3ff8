/*
 * Plays a clip through the object's audio source while keeping the pet's speaking state in step.
 * StartPlaying ends any earlier playback, makes the pet speak and launches a routine that loads
 * the clip, plays it and polls until the source falls silent. Both a natural end and an early stop
 * clear the source and end the speaking before listeners are told.
 */
#include "game/voice/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/base/Managers.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {
constexpr float kLookAgain = 0.1f;
}  // namespace

void AudioPlayer::onCreate() { _sourcePlayback = gameObject().getComponent<engine::AudioSource>(); }

bool AudioPlayer::isPlaying() const { return _sourcePlayback && _sourcePlayback->isPlaying(); }

bool AudioPlayer::StartPlaying(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) return false;
  StopPlaying();
  // The pet starts speaking first, so a clip that fails at once also ends the speaking.
  if (RoomManager* room = Managers::Room()) room->Speak();
  _speaking = true;
  _failed = false;
  _routinePlayback = startRoutine(Playing(std::move(clip)), "Playing");
  // A clip already in the Failed state sets the flag while the routine is being started; one that
  // fails after a wait does so when this call has already returned true.
  if (_failed) return false;
  OnPlaybackStart.raise();
  return true;
}

void AudioPlayer::StopPlaying() {
  clearSource();
  // Without this the routine would wake, find the source silent and report a completed playback.
  if (isRoutineRunning(_routinePlayback)) stopRoutine(_routinePlayback);
  _routinePlayback = {};
  endSpeaking();
  // Raised even when nothing was playing, so StartPlaying also sends a false before each new clip.
  OnPlaybackEnd.raise(false);
}

engine::Routine AudioPlayer::Playing(std::shared_ptr<engine::AudioClip> clip) {
  if (clip->loadState() == engine::AudioLoadState::Unloaded) clip->loadAudioData();
  while (clip->loadState() == engine::AudioLoadState::Unloaded) co_await engine::wait::seconds(kLookAgain);
  if (clip->loadState() == engine::AudioLoadState::Failed) {
    // Said aloud, so the pet stops speaking and the loop listens again.
    engine::Log::warning("AudioPlayer: clip '" + clip->name() + "' has no sound to play");
    _failed = true;
    endSpeaking();
    OnPlaybackEnd.raise(false);
    OnPlaybackFailed.raise();
    co_return;
  }
  if (_sourcePlayback) {
    _sourcePlayback->setClip(clip);
    _sourcePlayback->play();
  }
  while (isPlaying()) co_await engine::wait::seconds(kLookAgain);
  clearSource();
  endSpeaking();
  OnPlaybackEnd.raise(true);
}

void AudioPlayer::clearSource() {
  if (!_sourcePlayback) return;
  _sourcePlayback->stop();
  _sourcePlayback->setClip(nullptr);
}

void AudioPlayer::endSpeaking() {
  // The flag pairs each Speak with a single EndSpeak, however many paths reach this point.
  if (!_speaking) return;
  _speaking = false;
  if (RoomManager* room = Managers::Room()) room->EndSpeak();
}

}  // namespace game
