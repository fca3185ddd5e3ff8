#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioEngine;
class AudioMixerGroup;

// Plays clips from an object: one main clip (play/stop, looping, seekable) plus any
// number of one-shots layered on top. Disabling the source stops it.
class AudioSource : public Component {
public:
  static constexpr size_t kOneShotsAtOnce = 8;

  void onCreate() override;
  void onDisable() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the main clip.
  void setClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  AudioMixerGroup* outputGroup() const { return group_; }
  // nullptr sends the source straight to the output.
  void setOutputGroup(AudioMixerGroup* group) { group_ = group; }

  // Starts the clip from the beginning (or from a position set while stopped).
  void play();
  // Plays `clip` once on top of whatever plays, at volume x `volumeScale`.
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot.
  void stop();
  // The main clip or any one-shot is playing.
  bool isPlaying() const { return main_.active() || !oneShots_.empty(); }
  // Position of the main clip in frames.
  int64_t timeSamples() const;
  void setTimeSamples(int64_t frame);

  // 1024 magnitudes of the last 2048 samples this source put out (volume applied, before
  // the mixer group) on `channel`; a mono clip feeds every channel. False for a negative
  // channel.
  bool getSpectrum(std::span<float, SpectrumAnalyzer::kBins> out, int channel,
                   SpectrumWindow window = SpectrumWindow::BlackmanHarris);

  // ---- for the audio engine
  // Moves every voice on by `seconds`; voices started in `frame` are left where they are.
  void advance(double seconds, uint64_t frame);
  // Sends changed gains and replaced sample blocks to the output.
  void syncOutput();
  // Starts every playing voice again on a new output, where they are now.
  void announceAll();

private:
  AudioEngine& engine();
  void startVoice(AudioVoice& voice, std::shared_ptr<AudioClip> clip, double position, bool loop, float scale);
  void announce(AudioVoice& voice);
  void stopVoice(AudioVoice& voice);
  void stopMain();
  float outputGain(const AudioVoice& voice) const;
  float sourceGain(const AudioVoice& voice) const;
  void syncVoice(AudioVoice& voice);
  void addHistory(const AudioVoice& voice, int channel, std::span<float, SpectrumAnalyzer::kSize> history) const;

  AudioEngine* engine_ = nullptr;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  AudioMixerGroup* group_ = nullptr;
  AudioVoice main_;
  std::vector<AudioVoice> oneShots_;
  int64_t startAt_ = 0;
};

}  // namespace engine
