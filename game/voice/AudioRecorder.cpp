/*
 * Listens to the first microphone and cuts out the stretch in which the player speaks.
 * StartRecording opens a buffer and moves from Stop to Prepare; the first sample leads to Sleep,
 * where the source plays the buffer and onUpdate measures its loudness. Sound above noiseMin leads
 * to Record, and lasting silence or a full buffer ends it. stopAt then copies the kept samples
 * into a new clip, closes the microphone and passes the clip to OnRecordingEnd.
 */
#include "game/voice/AudioRecorder.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/base/Managers.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {
constexpr int kLowestRate = 100;
constexpr float kKeptBeforeVoice = 0.2f;  // seconds of sound kept from before the voice was heard
constexpr float kSilenceEnds = 2.0f;
constexpr int kLongestBuffer = 26;
}  // namespace

const char* AudioRecorder::stateName(RecordingState state) {
  switch (state) {
    case RecordingState::Stop: return "Stop";
    case RecordingState::Prepare: return "Prepare";
    case RecordingState::Sleep: return "Sleep";
    case RecordingState::Record: return "Record";
  }
  return "Stop";
}

void AudioRecorder::onCreate() { _sourceRecording = gameObject().getComponent<engine::AudioSource>(); }

void AudioRecorder::onDestroy() {
  if (_state != RecordingState::Stop) closeMicrophone();
}

engine::Microphone& AudioRecorder::microphone() { return world().system<engine::Microphone>(); }

bool AudioRecorder::StartRecording() {
  const std::vector<std::string> devices = microphone().devices();
  if (devices.empty()) {
    engine::Log::warning("Microphone was not find");
    OnMicrophoneUnavailable.raise();
    return false;
  }
  // A restart drops the earlier buffer and its waiting routine, so two routines never wait on the
  // same recorder.
  if (_state != RecordingState::Stop) closeMicrophone();
  _micName = devices.front();
  _state = RecordingState::Prepare;
  int lowest = 0, highest = 0;
  microphone().getDeviceCaps(_micName, lowest, highest);
  useFrequencyWithin(lowest, highest);
  std::shared_ptr<engine::AudioClip> buffer = microphone().start(_micName, false, timeForRecording, _frequency);
  if (!buffer) {
    _state = RecordingState::Stop;
    OnMicrophoneUnavailable.raise();
    return false;
  }
  if (_sourceRecording) _sourceRecording->setClip(std::move(buffer));
  startRoutine(waitForFirstSample(), "waitForFirstSample");
  return true;
}

// Clamps the wanted rate to the device's range: with 16000 to 48000, a wish of 11025 becomes 16000
// and 96000 becomes 48000. Both limits are first raised to at least kLowestRate.
void AudioRecorder::useFrequencyWithin(int lowest, int highest) {
  lowest = std::max(lowest, kLowestRate);
  highest = std::max(highest, kLowestRate);
  _frequency = frequency < lowest ? lowest : frequency > highest ? highest : frequency;
}

// A microphone whose permission was refused opens and never delivers: after a short wait
// the recorder gives up instead of hanging in Prepare.
engine::Routine AudioRecorder::waitForFirstSample() {
  float waited = 0.0f;
  while (microphone().getPosition(_micName) < 1) {
    if (waited >= kFirstSampleWait) {
      engine::Log::warning("AudioRecorder: microphone \"" + _micName + "\" gave no sound within 2 s");
      // closeMicrophone would stop this very routine by name, so only the release half is called
      // here.
      releaseMicrophone();
      _state = RecordingState::Stop;
      OnMicrophoneUnavailable.raise();
      co_return;
    }
    co_await engine::wait::next_frame();
    waited += world().time().unscaledDeltaTime();
  }
  _state = RecordingState::Sleep;
  // The source plays the buffer the microphone is still filling, so it starts only once a sample
  // has arrived. Its play position is what the rest of the class treats as the buffer position.
  if (_sourceRecording) _sourceRecording->play();
  OnRecordingStart.raise();
}

void AudioRecorder::onUpdate() {
  if (timeForRecording >= kLongestBuffer) {
    unlockRoomButtons();
    StopRecording();
  }
  // Cleared each frame so that no old loudness remains while the recorder is stopped or preparing.
  _currentFrameAverage = 0.0f;
  if (_state != RecordingState::Sleep && _state != RecordingState::Record) return;
  if (bufferFull()) {
    // A recording that fills the buffer ends there; a buffer heard to its end in silence
    // makes way for a fresh one, so listening goes on.
    if (_state == RecordingState::Record) {
      if (!stopAt(bufferPosition())) OnRecordingDropped.raise();
    } else {
      closeMicrophone();
      _state = RecordingState::Stop;
      StartRecording();
    }
    return;
  }
  const float loudness = GetCurrentFrameAverage();
  if (_state == RecordingState::Sleep) listenFor(loudness);
  // Not an else: when listenFor has just switched to Record, this runs in the same frame, and the
  // loudness that woke it resets the silence timer.
  if (_state == RecordingState::Record) recordWith(loudness);
}

float AudioRecorder::GetCurrentFrameAverage() {
  if (!_sourceRecording) return 0.0f;
  _sourceRecording->getSpectrum(_clipSampleData, 0, engine::SpectrumWindow::Rectangular);
  float sum = 0.0f;
  for (float bin : _clipSampleData) sum += std::fabs(bin);
  // The mean size of the spectrum bins, scaled by 1000 to compare with noiseMin: a mean of 0.002
  // gives 2.
  _currentFrameAverage = sum / float(_clipSampleData.size()) * 1000.0f;
  return _currentFrameAverage;
}

// Only a pet that is really making a sound keeps the recorder from hearing the player.
bool AudioRecorder::petIsSounding() const { return Karakter && Karakter->isPlaying() && Karakter->volume() != 0.0f; }

void AudioRecorder::listenFor(float loudness) {
  if (petIsSounding() || loudness <= noiseMin) return;
  if (RoomManager* room = Managers::Room()) room->Listen();
  _state = RecordingState::Record;
  // At 16000 Hz the lead-in is 3200 samples, so a voice heard at 10000 starts the cut at 6800,
  // while one heard at 2000 starts it at 0.
  _startSample = std::max<int32_t>(int32_t(bufferPosition()) - int32_t(float(_frequency) * kKeptBeforeVoice), 0);
}

void AudioRecorder::recordWith(float loudness) {
  if (loudness > noiseMin) {
    _time = 0.0f;
    return;
  }
  _time += world().time().deltaTime();
  if (_time > kSilenceEnds && float(bufferPosition()) > timeForSilence * float(_frequency))
    if (!stopAt(bufferPosition() - _frequency)) OnRecordingDropped.raise();
}

int64_t AudioRecorder::bufferPosition() const {
  if (!_sourceRecording) return 0;
  // A source that has run out counts as standing at the clip's end, so a recording that fills the
  // buffer is kept to its last sample.
  if (bufferFull()) return _sourceRecording->clip()->samples();
  return _sourceRecording->timeSamples();
}

bool AudioRecorder::bufferFull() const {
  const bool listening = _state == RecordingState::Sleep || _state == RecordingState::Record;
  // While listening, a source that still holds its clip but no longer plays has reached the end;
  // releaseMicrophone removes the clip, so a closed recorder does not count as full.
  return listening && _sourceRecording && _sourceRecording->clip() && !_sourceRecording->isPlaying();
}

void AudioRecorder::StopRecording() { stopAt(bufferPosition() - _frequency); }

// Keeps the samples from _startSample up to end and returns whether a clip came of it. Callers
// work out end beforehand, because bufferFull depends on the state that is reset here. With a
// start of 6800 and an end of 64000, 57200 samples per channel are copied.
bool AudioRecorder::stopAt(int64_t end) {
  if (microphone().devices().empty()) return false;
  const std::shared_ptr<engine::AudioClip> buffer = _sourceRecording ? _sourceRecording->clip() : nullptr;
  _state = RecordingState::Stop;
  _time = 0.0f;
  std::shared_ptr<engine::AudioClip> clip;
  const int64_t n = buffer ? std::min<int64_t>(end, buffer->samples()) - _startSample : 0;
  if (n >= 1) {
    std::vector<float> samples(size_t(n * buffer->channels()));
    if (buffer->getData(samples, _startSample))
      clip = engine::AudioClip::fromSamples("audio", std::move(samples), buffer->channels(), _frequency);
  }
  closeMicrophone();
  // Raised after the state is Stop and the microphone is closed, so a handler that starts a new
  // recording is not undone by this call.
  if (clip) OnRecordingEnd.raise(clip);
  return clip != nullptr;
}

void AudioRecorder::closeMicrophone() {
  // The name must match the one given to startRoutine in StartRecording.
  stopRoutine("waitForFirstSample");
  releaseMicrophone();
}

void AudioRecorder::releaseMicrophone() {
  if (!_micName.empty()) microphone().end(_micName);
  if (_sourceRecording) {
    _sourceRecording->stop();
    _sourceRecording->setClip(nullptr);
  }
}

void AudioRecorder::unlockRoomButtons() {
  RoomManager* room = Managers::Room();
  if (!room) return;
  // Any of these buttons may be unset, so each is checked before use.
  for (engine::Button* b : {room->PlayButton, room->SleepButton, room->WcButton, room->EatButton, room->Prekidac})
    if (b) b->setInteractable(true);
}

}  // namespace game
