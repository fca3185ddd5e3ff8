#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
class AudioMixer;
class GameObject;
class Scrollbar;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AudioPlayer;
class AudioRecorder;

// The talk-back loop: once started, every recording is played back in the pet's voice and
// every completed playback starts the recorder again, until the loop is stopped. Its scroll
// bars set the pitch shift's factor and FFT size; its toggle turns the shift's controls on,
// or off with the voice back at its plain pitch.
class SceneManagera : public engine::Component {
public:
  static constexpr float kPlainPitchBar = 0.33333334f;  // factor 1.0
  static constexpr float kPlainFftBar = 0.46666667f;    // 2048

  AudioRecorder* recorder = nullptr;
  AudioPlayer* player = nullptr;
  engine::GameObject* buttonStart = nullptr;
  engine::GameObject* buttonStop = nullptr;
  engine::Text* labelRecordingStateValue = nullptr;
  engine::Text* labelPlaybackStateValue = nullptr;
  engine::Scrollbar* scrollBarPitch = nullptr;
  engine::Scrollbar* scrollBarFFT = nullptr;
  engine::AudioMixer* mixerPlayer = nullptr;

  bool isOpen() const { return _open; }
  const std::shared_ptr<engine::AudioClip>& currentClip() const { return _currentClip; }

  void ClickButtonStart();
  void ClickButtonStop();
  void UpdateScrollBarPitch(engine::Scrollbar* s);
  void UpdateScrollBarFFT(engine::Scrollbar* s);
  void UpdateToggleAudioMixer(engine::Toggle* t);

  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(SceneManagera, ENGINE_OP(ClickButtonStart), ENGINE_OP(ClickButtonStop))

private:
  void Subscribe();
  void Unsubscribe();
  void StartRecording();
  void StopRecording();
  void OnRecordingEnd(std::shared_ptr<engine::AudioClip> clip);
  void OnPlayingEnd(bool completed);
  // Nothing to play back: the pet stops listening and the recorder listens again.
  void OnRecordingDropped();
  void OnPlaybackFailed();

  std::shared_ptr<engine::AudioClip> _currentClip;
  bool _open = false;
  engine::Event<>::Handle _onRecordingEnd = 0, _onDropped = 0, _onPlayingEnd = 0, _onFailed = 0;
};

}  // namespace game
