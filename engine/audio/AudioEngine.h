#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class HeadlessAudio;
class World;

// The world's audio: mixers by name, every source, and the output they sound on. Play
// positions run with game time here, on the main thread, whichever output is plugged in:
// the headless recorder (the default) or the SDL device.
class AudioEngine : public System {
public:
  explicit AudioEngine(World& world);
  ~AudioEngine() override;

  // The mixer of that name, made on first use.
  AudioMixer& mixer(std::string_view name);
  AudioMixer* findMixer(std::string_view name) const;

  // Every source also sounds through this group (the game's sound switch), unless it is
  // routed through it already. nullptr: no such group.
  void setMasterGroup(const AudioMixerGroup* group) { masterGroup_ = group; }
  // The master group's gain for a source routed to `group`.
  float masterGain(const AudioMixerGroup* group) const;

  // Swaps the output; what plays now goes on playing on the new one.
  void setOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& output() { return *output_; }
  // The headless recorder, when that is the output.
  HeadlessAudio* headless() const;

  SpectrumAnalyzer& analyzer() { return analyzer_; }
  VoiceId newVoiceId() { return ++lastVoice_; }
  void attach(AudioSource& source);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  // Early in the frame: voices move on by the frame's game time.
  void input() override;
  // Late in the frame: volumes and mixer settings changed this frame reach the output.
  void render() override;
  void componentDestroyed(Component& component) override;

private:
  World& world_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<std::unique_ptr<AudioMixer>> mixers_;
  std::vector<AudioSource*> sources_;
  SpectrumAnalyzer analyzer_;
  VoiceId lastVoice_ = 0;
  const AudioMixerGroup* masterGroup_ = nullptr;
};

}  // namespace engine
