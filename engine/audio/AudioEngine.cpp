/*
 * Drives the sources from the world's frame: input() moves them on by game time, and render()
 * passes the frame's settings to the output. The engine owns its mixers and output but holds
 * sources as plain pointers, so a source must leave the list when its component is destroyed.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/World.h"

namespace engine {

AudioEngine::AudioEngine(World& world) : world_(world), output_(std::make_unique<HeadlessAudio>()) {}

AudioEngine::~AudioEngine() = default;

AudioMixer& AudioEngine::mixer(std::string_view name) {
  if (AudioMixer* existing = findMixer(name)) return *existing;
  mixers_.push_back(std::make_unique<AudioMixer>(std::string(name)));
  return *mixers_.back();
}

AudioMixer* AudioEngine::findMixer(std::string_view name) const {
  for (const auto& m : mixers_)
    if (m->name() == name) return m.get();
  return nullptr;
}

void AudioEngine::setOutput(std::unique_ptr<AudioOutput> output) {
  output_ = std::move(output);
  for (AudioSource* s : sources_) s->announceAll();
}

HeadlessAudio* AudioEngine::headless() const { return dynamic_cast<HeadlessAudio*>(output_.get()); }

void AudioEngine::attach(AudioSource& source) {
  // Attaching twice keeps one entry, so a source advances once per input() call.
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioEngine::input() {
  const double seconds = world_.time().deltaTime();
  const uint64_t frame = world_.time().frameCount();
  for (AudioSource* s : sources_) s->advance(seconds, frame);
}

float AudioEngine::masterGain(const AudioMixerGroup* group) const {
  if (!masterGroup_) return 1.0f;
  // The walk starts at the group itself, so a source already routed through the master group does
  // not get its gain twice; a null group gets the master gain.
  for (const AudioMixerGroup* g = group; g; g = g->parent())
    if (g == masterGroup_) return 1.0f;
  return masterGroup_->gain();
}

void AudioEngine::render() {
  for (const auto& m : mixers_)
    for (const auto& g : m->groups())
      if (const AudioMixerGroup::PitchShift* shift = g->pitchShift())
        output_->setPitchShift(*g, shift->pitch, shift->fftSize);
  for (AudioSource* s : sources_) s->syncOutput();
  output_->flush();
}

void AudioEngine::componentDestroyed(Component& component) {
  // Components that are not attached sources find no match by address and are ignored.
  auto it = std::find(sources_.begin(), sources_.end(), &component);
  if (it == sources_.end()) return;
  (*it)->stop();
  sources_.erase(it);
}

}  // namespace engine
