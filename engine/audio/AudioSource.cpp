/*
 * Turns play, stop and seek requests into voices and tells the output about them. startVoice()
 * fills a voice and announce() hands it to the output; after that advance() moves its position
 * with time, and syncOutput() sends a gain or a clip's data when it differs from what the voice
 * last sent. A voice with id 0 is idle. One-shots stay in their list only while they play, which
 * isPlaying() relies on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::onCreate() {
  // The first call looks the engine up and attaches this source to it; later calls return the kept
  // pointer, so the source attaches once.
  engine();
  // Effects overlap (a hit over a landing over a click): room for several, so one more at once
  // than ever before does not grow the list in the middle of a frame.
  oneShots_.reserve(kOneShotsAtOnce);
}

void AudioSource::onDisable() { stop(); }

AudioEngine& AudioSource::engine() {
  if (!engine_) {
    engine_ = &world().system<AudioEngine>();
    engine_->attach(*this);
  }
  return *engine_;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the clip already in use leaves the main voice playing and keeps a position set while
  // stopped.
  if (clip == clip_) return;
  stopMain();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (!main_.active() || main_.loop == loop) return;
  main_.loop = loop;
  engine().output().setLoop(main_.id, loop);
}

void AudioSource::play() {
  if (!clip_) {
    Log::warning("AudioSource on '" + gameObject().name() + "': play() without a clip");
    return;
  }
  // The stored position is used up here, even if the voice then fails to start, so the next play()
  // begins at 0 unless it is set again.
  const double from = double(startAt_);
  startAt_ = 0;
  startVoice(main_, clip_, from, loop_, 1.0f);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::warning("AudioSource on '" + gameObject().name() + "': playOneShot() without a clip");
    return;
  }
  // The slot is added first because startVoice() fills a voice in place. If the clip has no data
  // or no samples the voice stays idle and the slot is removed again.
  oneShots_.emplace_back();
  const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  startVoice(oneShots_.back(), std::move(clip), 0.0, false, scale);
  if (!oneShots_.back().active()) oneShots_.pop_back();
}

void AudioSource::stop() {
  stopMain();
  for (AudioVoice& v : oneShots_) stopVoice(v);
  oneShots_.clear();
}

void AudioSource::stopMain() {
  stopVoice(main_);
  startAt_ = 0;
}

int64_t AudioSource::timeSamples() const {
  return main_.active() ? int64_t(std::floor(main_.position)) : startAt_;
}

void AudioSource::setTimeSamples(int64_t frame) {
  const int64_t length = clip_ ? clip_->samples() : 0;
  // Keeps the position on an existing frame: 5000 in a clip of 1000 frames becomes 999. With no
  // clip or an empty one it becomes 0.
  frame = std::clamp<int64_t>(frame, 0, std::max<int64_t>(length - 1, 0));
  if (!main_.active()) {
    startAt_ = frame;
    return;
  }
  main_.position = double(frame);
  engine().output().seek(main_.id, main_.position);
}

void AudioSource::startVoice(AudioVoice& voice, std::shared_ptr<AudioClip> clip, double position, bool loop,
                             float scale) {
  // Whatever the voice was playing is cut first, so it is silent even when the new clip cannot
  // start.
  stopVoice(voice);
  if (!clip->loadAudioData()) {
    Log::warning("AudioSource on '" + gameObject().name() + "': clip '" + clip->name() + "' has no data");
    return;
  }
  // An idle voice is left for an empty clip; addHistory() takes a looping position modulo the
  // length and must never meet a length of 0.
  if (clip->samples() == 0) return;
  AudioEngine& audio = engine();
  voice.id = audio.newVoiceId();
  voice.clip = std::move(clip);
  voice.position = position;
  voice.startFrame = world().time().frameCount();
  voice.scale = scale;
  voice.loop = loop;
  announce(voice);
}

void AudioSource::announce(AudioVoice& voice) {
  // Remembering what start() carries keeps syncVoice() from sending the same gain and data again.
  voice.sentGain = outputGain(voice);
  voice.sentVersion = voice.clip->dataVersion();
  // A microphone buffer is only ever analysed: sent to the speakers it would feed back.
  if (voice.clip->isCapture()) return;
  // The main voice is told from a one-shot by its address, so this needs the member itself and not
  // a copy.
  const bool oneShot = &voice != &main_;
  engine().output().start(voice.id, VoiceStart{*voice.clip, gameObject().name(), voice.position, voice.loop,
                                               voice.sentGain, oneShot, volume_, voice.scale,
                                               group_ ? group_->effectGroup() : nullptr});
}

void AudioSource::announceAll() {
  if (main_.active()) announce(main_);
  for (AudioVoice& v : oneShots_) announce(v);
}

void AudioSource::stopVoice(AudioVoice& voice) {
  if (!voice.active()) return;
  engine().output().stop(voice.id);
  voice = AudioVoice{};
}

float AudioSource::sourceGain(const AudioVoice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

float AudioSource::outputGain(const AudioVoice& voice) const {
  // Mute, volume and one-shot scale come first, then the mixer chain, then the engine's master
  // gain. getSpectrum() uses only the first part.
  return sourceGain(voice) * (group_ ? group_->gain() : 1.0f) * (engine_ ? engine_->masterGain(group_) : 1.0f);
}

void AudioSource::advance(double seconds, uint64_t frame) {
  auto ran = [&](AudioVoice& v) {
    // A voice started in this frame has not sounded for the elapsed time yet, so it keeps its
    // start position.
    if (!v.active() || v.startFrame == frame) return true;
    // Seconds become frames at the clip's own rate: 0.02 s at 44100 Hz is 882 frames.
    if (v.advance(seconds * v.clip->frequency())) return true;
    // Unlike stop(), this lets the output play the voice's last samples.
    engine().output().finished(v.id);
    v = AudioVoice{};
    return false;
  };
  ran(main_);
  std::erase_if(oneShots_, [&](AudioVoice& v) { return !ran(v); });
}

void AudioSource::syncVoice(AudioVoice& voice) {
  if (voice.clip->isCapture()) return;
  AudioOutput& out = engine().output();
  const float gain = outputGain(voice);
  if (gain != voice.sentGain) {
    voice.sentGain = gain;
    out.setGain(voice.id, gain);
  }
  if (voice.clip->dataVersion() != voice.sentVersion) {
    voice.sentVersion = voice.clip->dataVersion();
    out.setData(voice.id, voice.clip->data());
  }
}

void AudioSource::syncOutput() {
  if (main_.active()) syncVoice(main_);
  for (AudioVoice& v : oneShots_) syncVoice(v);
}

bool AudioSource::getSpectrum(std::span<float, SpectrumAnalyzer::kBins> out, int channel, SpectrumWindow window) {
  if (channel < 0) {
    Log::warning("AudioSource on '" + gameObject().name() + "': no spectrum for channel " + std::to_string(channel));
    return false;
  }
  std::array<float, SpectrumAnalyzer::kSize> history{};
  if (main_.active()) addHistory(main_, channel, history);
  for (const AudioVoice& v : oneShots_) addHistory(v, channel, history);
  engine().analyzer().analyze(history, window, out);
  return true;
}

void AudioSource::addHistory(const AudioVoice& voice, int channel,
                             std::span<float, SpectrumAnalyzer::kSize> history) const {
  const float gain = sourceGain(voice);
  if (gain == 0.0f) return;
  const AudioClip& clip = *voice.clip;
  const int ch = std::min(channel, clip.channels() - 1);
  const int64_t length = clip.samples();
  const int64_t next = int64_t(std::floor(voice.position));
  // Only what was actually put out since the voice started counts.
  const int64_t heard = std::min<int64_t>(SpectrumAnalyzer::kSize, int64_t(voice.played));
  for (int64_t i = SpectrumAnalyzer::kSize - heard; i < SpectrumAnalyzer::kSize; ++i) {
    int64_t frame = next - (SpectrumAnalyzer::kSize - i);
    // A loop that has just wrapped reaches back before frame 0. The remainder of a negative number
    // is negative in C++, so the length is added: frame -3 of 10 gives -3, then 7.
    if (voice.loop) frame = ((frame % length) + length) % length;
    history[size_t(i)] += gain * clip.sample(frame, ch);
  }
}

}  // namespace engine
