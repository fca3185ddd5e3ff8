#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioMixerGroup;

// What a voice starts with.
struct VoiceStart {
  const AudioClip& clip;
  std::string_view source;  // name of the source's object
  double position = 0.0;    // frames into the clip
  bool loop = false;
  float gain = 1.0f;  // source volume x one-shot scale x mixer chain
  bool oneShot = false;
  float sourceVolume = 1.0f;
  float scale = 1.0f;
  const AudioMixerGroup* effect = nullptr;  // the group whose pitch shift the voice goes through
};

// Where voices sound: the SDL device, or the headless recorder. The engine calls it on
// the main thread only.
class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  virtual void start(VoiceId id, const VoiceStart& start) = 0;
  // Cut the voice now.
  virtual void stop(VoiceId id) = 0;
  // The voice reached its clip's end; let its last samples out, then forget it.
  virtual void finished(VoiceId id) = 0;
  virtual void setGain(VoiceId id, float gain) = 0;
  virtual void setLoop(VoiceId id, bool loop) = 0;
  virtual void seek(VoiceId id, double frame) = 0;
  // The clip's samples were replaced (written while this output held them).
  virtual void setData(VoiceId id, std::shared_ptr<const AudioClip::Samples> data) = 0;
  // The settings of the pitch shift on `group`, told every frame the engine runs.
  virtual void setPitchShift(const AudioMixerGroup& /*group*/, float /*pitch*/, float /*fftSize*/) {}
  // End of the frame: hand the frame's changes over.
  virtual void flush() {}
};

}  // namespace engine
