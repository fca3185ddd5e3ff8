/*
 * Keeps a mixer's groups and maps exposed names to what they control. A parameter is one of three
 * kinds: a group's volume, a setting inside a group's pitch shift, or a number stored in the
 * parameter itself; setFloat() and getFloat() choose the target in that order. Groups are added
 * but not removed, and each is held by unique_ptr, so raw group pointers stay valid as the list
 * grows.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // The master must be the first entry, because master() returns the front, and it exists from the
  // start so that addGroup() has a fallback parent.
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup& AudioMixer::addGroup(std::string name, std::string_view parent) {
  if (AudioMixerGroup* existing = group(name)) return *existing;
  AudioMixerGroup* up = group(parent);
  if (!up) {
    Log::warning("AudioMixer '" + name_ + "': no group '" + std::string(parent) + "' for '" + name +
                 "', put under Master");
    up = &master();
  }
  groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), up));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::group(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

bool AudioMixer::exposeVolume(std::string parameter, std::string_view groupName) {
  AudioMixerGroup* g = group(groupName);
  if (!g) {
    Log::error("AudioMixer '" + name_ + "': cannot expose '" + parameter + "', no group '" +
               std::string(groupName) + "'");
    return false;
  }
  // Exposing a name again replaces its earlier target.
  parameters_[std::move(parameter)] = Parameter{g, 0.0f};
  return true;
}

void AudioMixer::exposeValue(std::string parameter, float initial) {
  parameters_[std::move(parameter)] = Parameter{nullptr, initial};
}

bool AudioMixer::exposePitchShift(std::string pitchParameter, std::string fftParameter, std::string_view groupName) {
  AudioMixerGroup* g = group(groupName);
  AudioMixerGroup::PitchShift* shift = g ? g->pitchShift() : nullptr;
  if (!shift) {
    Log::error("AudioMixer '" + name_ + "': no pitch shift on a group '" + std::string(groupName) + "'");
    return false;
  }
  // Both parameters point into the group's own settings, so a setFloat() shows in what
  // AudioEngine::render() next sends to the output.
  parameters_[std::move(pitchParameter)] = Parameter{nullptr, 0.0f, &shift->pitch};
  parameters_[std::move(fftParameter)] = Parameter{nullptr, 0.0f, &shift->fftSize};
  return true;
}

bool AudioMixer::hasParameter(std::string_view parameter) const {
  return parameters_.find(parameter) != parameters_.end();
}

template <class Parameters>
auto* AudioMixer::findParameter(Parameters& parameters, std::string_view parameter, const std::string& mixer) {
  auto it = parameters.find(parameter);
  if (it != parameters.end()) return &it->second;
  Log::warning("AudioMixer '" + mixer + "': no exposed parameter \"" + std::string(parameter) + "\"");
  // The cast gives both returns the same pointer type, const or not, as the deduced return type
  // requires.
  return decltype(&it->second)(nullptr);
}

bool AudioMixer::setFloat(std::string_view parameter, float value) {
  Parameter* p = findParameter(parameters_, parameter, name_);
  if (!p) return false;
  // Checked before anything is written, so NaN or infinity leaves the old value in place.
  if (!std::isfinite(value)) {
    Log::warning("AudioMixer '" + name_ + "': \"" + std::string(parameter) + "\" refuses a non-finite value");
    return false;
  }
  if (p->volumeOf)
    p->volumeOf->setVolumeDb(value);
  else if (p->effectValue)
    *p->effectValue = value;
  else
    p->value = value;
  return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& value) const {
  const Parameter* p = findParameter(parameters_, parameter, name_);
  // On a miss the caller's variable keeps its value.
  if (!p) return false;
  value = p->volumeOf ? p->volumeOf->volumeDb() : p->effectValue ? *p->effectValue : p->value;
  return true;
}

}  // namespace engine
