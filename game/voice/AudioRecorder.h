#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
class AudioSource;
class Microphone;
}  // namespace engine

namespace game {

using AudioRecorderEvent = engine::Event<>;
using AudioRecorderClipEvent = engine::Event<std::shared_ptr<engine::AudioClip>>;

// Listens to the microphone and cuts out what the player says: loudness above `noiseMin`
// (while the pet itself is quiet) starts a recording, two seconds below it end one, and the
// spoken part goes out through OnRecordingEnd as a clip of its own. Recordings live in
// memory only; the microphone's buffer is freed at every stop.
class AudioRecorder : public engine::Component {
public:
  enum class RecordingState : int32_t { Stop = 0, Prepare = 1, Sleep = 2, Record = 3 };
  static constexpr float kFirstSampleWait = 2.0f;  // seconds a microphone may take to deliver

  float noiseMin = 1.0f;
  int32_t frequency = 44100;
  int32_t timeForRecording = 25;  // the buffer's length in seconds; 26 or more never records
  float timeForSilence = 0.5f;
  AudioRecorderEvent OnRecordingStart;
  AudioRecorderClipEvent OnRecordingEnd;
  // The microphone is missing, or opened and gave no sound in time.
  AudioRecorderEvent OnMicrophoneUnavailable;
  // A recording ended by silence was too short to give a clip.
  AudioRecorderEvent OnRecordingDropped;
  engine::AudioSource* Karakter = nullptr;  // the pet's own voice

  RecordingState State() const { return _state; }
  float currentFrameAverage() const { return _currentFrameAverage; }
  int32_t usedFrequency() const { return _frequency; }
  int32_t startSample() const { return _startSample; }

  bool StartRecording();
  void StopRecording();
  float GetCurrentFrameAverage();

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

  static const char* stateName(RecordingState state);

private:
  engine::Microphone& microphone();
  engine::Routine waitForFirstSample();
  void useFrequencyWithin(int lowest, int highest);
  // The position the recording has reached in the buffer; its end once the buffer is full.
  int64_t bufferPosition() const;
  bool bufferFull() const;
  void listenFor(float loudness);
  void recordWith(float loudness);
  // Stops; a clip of the buffer from `_startSample` to `end` goes out when it is one sample
  // or longer. Answers whether one did.
  bool stopAt(int64_t end);
  void closeMicrophone();
  // Ends the microphone and frees its buffer; the wait for a first sample may call it.
  void releaseMicrophone();
  void unlockRoomButtons();
  bool petIsSounding() const;

  float _currentFrameAverage = 0.0f;
  engine::AudioSource* _sourceRecording = nullptr;
  RecordingState _state = RecordingState::Stop;
  std::array<float, engine::SpectrumAnalyzer::kBins> _clipSampleData{};
  float _time = 0.0f;
  int32_t _frequency = 16000;
  int32_t _startSample = 0;
  std::string _micName;
};

}  // namespace game
