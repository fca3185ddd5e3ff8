#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A named tree of groups under "Master", with parameters exposed by name: a group's
// volume in dB, or a plain stored value that an effect reads (pitch factor, FFT size).
class AudioMixer {
public:
  explicit AudioMixer(std::string name);

  const std::string& name() const { return name_; }
  AudioMixerGroup& master() { return *groups_.front(); }
  // Adds a group under `parent` (the master when unknown, with a log line). A name that
  // exists already gives the existing group.
  AudioMixerGroup& addGroup(std::string name, std::string_view parent = "Master");
  AudioMixerGroup* group(std::string_view name) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  // Publishes the volume of `group` as a parameter in dB; false and a log line when the
  // group does not exist.
  bool exposeVolume(std::string parameter, std::string_view group);
  // Publishes a stored value under `parameter`.
  void exposeValue(std::string parameter, float initial);
  // Publishes the pitch factor and the FFT size of the pitch shift on `group`; false and a
  // log line when the group does not exist or carries no pitch shift.
  bool exposePitchShift(std::string pitchParameter, std::string fftParameter, std::string_view group);

  bool hasParameter(std::string_view parameter) const;
  // Volume parameters take dB (clamped to -80..+20), value parameters any number.
  // Unknown names answer false with a log line.
  bool setFloat(std::string_view parameter, float value);
  bool getFloat(std::string_view parameter, float& value) const;

private:
  struct Parameter {
    AudioMixerGroup* volumeOf = nullptr;  // null: a stored value
    float value = 0.0f;
    float* effectValue = nullptr;  // a setting of a group's effect instead of `value`
  };
  // Shared by the const and non-const look-ups; logs a miss.
  template <class Parameters>
  static auto* findParameter(Parameters& parameters, std::string_view parameter, const std::string& mixer);

  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine
