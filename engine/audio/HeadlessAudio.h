#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// A call the game made on a source, as the headless output saw it.
struct AudioCall {
  enum class Kind { Play, OneShot, Stop };
  Kind kind;
  std::string source;  // the source's object
  std::string clip;
  float volume = 1.0f;  // the source's volume at the call
  float scale = 1.0f;   // one-shot volume scale
};

// The output of headless runs: renders nothing, records what was started and stopped.
class HeadlessAudio : public AudioOutput {
public:
  const std::vector<AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // Voices started and neither stopped nor finished.
  size_t liveVoices() const { return live_.size(); }

  void start(VoiceId id, const VoiceStart& start) override;
  void stop(VoiceId id) override;
  void finished(VoiceId id) override { live_.erase(id); }
  void setGain(VoiceId, float) override {}
  void setLoop(VoiceId, bool) override {}
  void seek(VoiceId, double) override {}
  void setData(VoiceId, std::shared_ptr<const AudioClip::Samples>) override {}

private:
  std::vector<AudioCall> calls_;
  std::map<VoiceId, AudioCall> live_;
};

}  // namespace engine
