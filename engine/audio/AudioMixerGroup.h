#pragma once
#include <optional>
#include <string>

namespace engine {

// A bus of a mixer: sources routed here are scaled by its volume and by every parent's.
class AudioMixerGroup {
public:
  AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

  const std::string& name() const { return name_; }
  AudioMixerGroup* parent() const { return parent_; }

  float volumeDb() const { return volumeDb_; }
  // Clamped to the mixer's -80..+20 dB range.
  void setVolumeDb(float decibels);
  bool muted() const { return muted_; }
  void setMuted(bool muted) { muted_ = muted; }

  // Linear gain of the whole chain up to the master group; 0 when any of it is muted.
  float gain() const;

  // A pitch-shift effect on the group: what is routed here comes out `pitch` times higher,
  // analysed in frames of about `fftSize` samples.
  struct PitchShift {
    float pitch = 1.0f;
    float fftSize = 2048.0f;
  };
  void addPitchShift(PitchShift settings) { pitchShift_ = settings; }
  PitchShift* pitchShift() { return pitchShift_ ? &*pitchShift_ : nullptr; }
  const PitchShift* pitchShift() const { return pitchShift_ ? &*pitchShift_ : nullptr; }
  // The nearest group from this one up to the master that carries a pitch shift.
  const AudioMixerGroup* effectGroup() const;

private:
  std::string name_;
  AudioMixerGroup* parent_;
  float volumeDb_ = 0.0f;
  bool muted_ = false;
  std::optional<PitchShift> pitchShift_;
};

}  // namespace engine
