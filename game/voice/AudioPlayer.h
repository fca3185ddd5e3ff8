#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

using AudioPlayerEvent = engine::Event<>;
using AudioPlayerBoolEvent = engine::Event<bool>;

// Plays one recording at a time on its object's source (routed through the talk-back pitch
// shift) while the pet speaks it. OnPlaybackEnd says whether the playback ran to its end; a
// clip whose sound cannot be loaded ends it unsuccessfully and says so on OnPlaybackFailed.
class AudioPlayer : public engine::Component {
public:
  AudioPlayerEvent OnPlaybackStart;
  AudioPlayerBoolEvent OnPlaybackEnd;
  AudioPlayerEvent OnPlaybackFailed;

  bool isPlaying() const;
  // False for a missing clip, or one whose sound failed to load.
  bool StartPlaying(std::shared_ptr<engine::AudioClip> clip);
  void StopPlaying();

  void onCreate() override;

private:
  engine::Routine Playing(std::shared_ptr<engine::AudioClip> clip);
  void clearSource();
  // The pet stops speaking once a playback it spoke for is over.
  void endSpeaking();

  engine::AudioSource* _sourcePlayback = nullptr;
  engine::RoutineHandle _routinePlayback{};
  bool _speaking = false;
  bool _failed = false;
};

}  // namespace game
