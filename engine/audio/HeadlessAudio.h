#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// A call the game made on a source, as the headless output saw it.
struct AudioCall {
  enum class Kind { Play, OneShot, Stop };
  Kind kind = Kind::Play;
  std::string source;  // the source's object
  std::string clip;
  float volume = 1.0f;  // the source's volume at the call
  float scale = 1.0f;   // one-shot volume scale
};

// The output of headless runs (and of the game when no sound device opens): renders nothing,
// records what was started and stopped. It keeps the last kKeptCalls calls and the voices
// still sounding in slots made up front and used again, so a long session neither grows nor
// allocates for each sound.
class HeadlessAudio : public AudioOutput {
public:
  static constexpr size_t kKeptCalls = 256;
  HeadlessAudio();

  // The kept calls, oldest first.
  std::vector<AudioCall> calls() const;
  void clearCalls();
  // Voices started and neither stopped nor finished.
  size_t liveVoices() const;

  void start(VoiceId id, const VoiceStart& start) override;
  void stop(VoiceId id) override;
  void finished(VoiceId id) override;
  void setGain(VoiceId, float) override {}
  void setLoop(VoiceId, bool) override {}
  void seek(VoiceId, double) override {}
  void setData(VoiceId, std::shared_ptr<const AudioClip::Samples>) override {}

private:
  struct Voice {
    VoiceId id = 0;
    bool live = false;
    AudioCall call;
  };
  AudioCall& nextCall();
  Voice* voice(VoiceId id);

  std::vector<AudioCall> calls_;  // a ring: the oldest at next_ once it is full
  size_t next_ = 0, count_ = 0;
  std::vector<Voice> voices_;
};

}  // namespace engine
