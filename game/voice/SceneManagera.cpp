/*
 * Runs a listen-and-repeat loop on events: a finished recording starts a playback, and a completed
 * playback, a failed one or a dropped recording starts the recorder again. The start click
 * subscribes the four handlers before it records, and the stop click removes them before it stops
 * recorder and player, so no late event can restart the loop. Apart from this, scroll bar
 * positions from 0 to 1 are mapped to and from the mixer's two pitch shift parameters.
 */
#include "game/voice/SceneManagera.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/Managers.h"
#include "game/rooms/RoomManager.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/AudioRecorder.h"

namespace game {
namespace {
// As a bar goes from 0 to 1, the factor runs from 0.5 to 2.0 and the FFT size from 256 to 4096; a
// bar at 0.2 gives 256 + 3840 * 0.2 = 1024.
constexpr float kLowestPitch = 0.5f, kPitchSpan = 1.5f;
constexpr float kSmallestFft = 256.0f, kFftSpan = 3840.0f;

float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void SceneManagera::onStart() {
  if (!mixerPlayer) return;
  float value = 0.0f;
  // The inverse of UpdateScrollBarPitch: a factor of 1.6 puts the bar at (1.6 - 0.5) / 1.5 = 0.73.
  if (scrollBarPitch && mixerPlayer->getFloat("PitchShifter", value))
    scrollBarPitch->setValue(unit((value - kLowestPitch) / kPitchSpan));
  if (scrollBarFFT && mixerPlayer->getFloat("FFTShifter", value))
    scrollBarFFT->setValue(unit((value - kSmallestFft) / kFftSpan));
}

void SceneManagera::onUpdate() {
  if (recorder && labelRecordingStateValue)
    labelRecordingStateValue->setText(AudioRecorder::stateName(recorder->State()));
  if (player && labelPlaybackStateValue) labelPlaybackStateValue->setText(player->isPlaying() ? "True" : "False");
}

void SceneManagera::onDestroy() { Unsubscribe(); }

void SceneManagera::ClickButtonStart() {
  if (buttonStart) buttonStart->setActive(false);
  if (buttonStop) buttonStop->setActive(true);
  Subscribe();
  // Set before StartRecording, so that a microphone failure raised inside that call finds the loop
  // open and TalkBackIcon can close it.
  _open = true;
  StartRecording();
}

void SceneManagera::ClickButtonStop() {
  if (buttonStart) buttonStart->setActive(true);
  if (buttonStop) buttonStop->setActive(false);
  Unsubscribe();
  _open = false;
  // A pet caught listening mid-sentence stops listening with the loop.
  const bool wasListening = recorder && recorder->State() == AudioRecorder::RecordingState::Record;
  StopRecording();
  if (player) player->StopPlaying();
  _currentClip.reset();  // its end event had no listener left: a stopped loop keeps no recording
  if (wasListening)
    if (RoomManager* room = Managers::Room()) room->EndSpeak();
}

void SceneManagera::Subscribe() {
  // A second start without a stop would otherwise leave two sets of handlers, and one recording
  // would be played twice.
  Unsubscribe();
  if (recorder) {
    _onRecordingEnd = recorder->OnRecordingEnd.add([this](std::shared_ptr<engine::AudioClip> c) { OnRecordingEnd(std::move(c)); });
    _onDropped = recorder->OnRecordingDropped.add([this] { OnRecordingDropped(); });
  }
  if (player) {
    _onPlayingEnd = player->OnPlaybackEnd.add([this](bool completed) { OnPlayingEnd(completed); });
    _onFailed = player->OnPlaybackFailed.add([this] { OnPlaybackFailed(); });
  }
}

void SceneManagera::Unsubscribe() {
  if (recorder) {
    recorder->OnRecordingEnd.remove(_onRecordingEnd);
    recorder->OnRecordingDropped.remove(_onDropped);
  }
  if (player) {
    player->OnPlaybackEnd.remove(_onPlayingEnd);
    player->OnPlaybackFailed.remove(_onFailed);
  }
  _onRecordingEnd = _onDropped = _onPlayingEnd = _onFailed = 0;
}

void SceneManagera::StartRecording() {
  if (recorder) recorder->StartRecording();
}

void SceneManagera::StopRecording() {
  if (recorder) recorder->StopRecording();
}

void SceneManagera::OnRecordingEnd(std::shared_ptr<engine::AudioClip> clip) {
  if (!player) return;  // the clip is freed as it goes out of scope; the loop stops
  // Passed on before the move below, which leaves `clip` empty.
  player->StartPlaying(clip);
  _currentClip = std::move(clip);
}

void SceneManagera::OnPlayingEnd(bool completed) {
  _currentClip.reset();
  // A playback cut short leaves the recorder stopped.
  if (completed) StartRecording();
}

void SceneManagera::OnRecordingDropped() {
  if (RoomManager* room = Managers::Room()) room->EndSpeak();
  StartRecording();
}

void SceneManagera::OnPlaybackFailed() { StartRecording(); }

void SceneManagera::UpdateScrollBarPitch(engine::Scrollbar* s) {
  if (mixerPlayer && s) mixerPlayer->setFloat("PitchShifter", kLowestPitch + kPitchSpan * unit(s->value()));
}

void SceneManagera::UpdateScrollBarFFT(engine::Scrollbar* s) {
  if (mixerPlayer && s) mixerPlayer->setFloat("FFTShifter", kSmallestFft + kFftSpan * unit(s->value()));
}

void SceneManagera::UpdateToggleAudioMixer(engine::Toggle* t) {
  if (!t) return;
  const bool on = t->isOn();
  for (engine::Scrollbar* bar : {scrollBarPitch, scrollBarFFT})
    if (bar) bar->setInteractable(on);
  // Switching on only unlocks the bars where they stand. Switching off moves them to the plain
  // positions, which reach the mixer through the bars' own change listeners.
  if (on) return;
  if (scrollBarPitch) scrollBarPitch->setValue(kPlainPitchBar);
  if (scrollBarFFT) scrollBarFFT->setValue(kPlainFftBar);
}

}  // namespace game
