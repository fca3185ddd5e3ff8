/*
 * Logs starts and stops in a ring of calls and tracks live voices in reusable slots. Each voice
 * slot keeps a copy of its start call, because a stop arrives with only an id and its record needs
 * the names and volumes.
 */
#include "engine/audio/HeadlessAudio.h"

#include <algorithm>

namespace engine {
namespace {
// Names up to this long are copied into a slot without allocating.
constexpr size_t kNameRoom = 48;
// Voices sounding at once that need no new slot.
constexpr size_t kVoiceSlots = 32;

void reserveNames(AudioCall& call) {
  call.source.reserve(kNameRoom);
  call.clip.reserve(kNameRoom);
}

// Copies into the slot's own strings, which keep their room.
void copyCall(AudioCall& to, const AudioCall& from) {
  to.kind = from.kind;
  to.source.assign(from.source);
  to.clip.assign(from.clip);
  to.volume = from.volume;
  to.scale = from.scale;
}
}  // namespace

HeadlessAudio::HeadlessAudio() : calls_(kKeptCalls), voices_(kVoiceSlots) {
  for (AudioCall& call : calls_) reserveNames(call);
  for (Voice& v : voices_) reserveNames(v.call);
}

std::vector<AudioCall> HeadlessAudio::calls() const {
  std::vector<AudioCall> out;
  out.reserve(count_);
  // Before the ring is full the oldest call is at 0. After 300 calls into 256 slots, next_ is 44,
  // and that slot holds the oldest.
  const size_t oldest = count_ < kKeptCalls ? 0 : next_;
  for (size_t i = 0; i < count_; ++i) out.push_back(calls_[(oldest + i) % kKeptCalls]);
  return out;
}

void HeadlessAudio::clearCalls() { next_ = count_ = 0; }

size_t HeadlessAudio::liveVoices() const {
  return size_t(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.live; }));
}

// The slot returned still holds an old call once the ring has wrapped, so the caller must set
// every field.
AudioCall& HeadlessAudio::nextCall() {
  AudioCall& call = calls_[next_];
  next_ = (next_ + 1) % kKeptCalls;
  count_ = std::min(count_ + 1, kKeptCalls);
  return call;
}

HeadlessAudio::Voice* HeadlessAudio::voice(VoiceId id) {
  for (Voice& v : voices_)
    if (v.live && v.id == id) return &v;
  return nullptr;
}

void HeadlessAudio::start(VoiceId id, const VoiceStart& start) {
  AudioCall& call = nextCall();
  call.kind = start.oneShot ? AudioCall::Kind::OneShot : AudioCall::Kind::Play;
  call.source.assign(start.source);
  call.clip.assign(start.clip.name());
  call.volume = start.sourceVolume;
  call.scale = start.scale;
  // An id that is already live takes over its own slot, so it is not counted twice.
  Voice* slot = voice(id);
  if (!slot) {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.live; });
    if (free == voices_.end()) {
      // Slots are added only when all are live, and they stay for later voices.
      voices_.emplace_back();
      free = voices_.end() - 1;
    }
    slot = &*free;
  }
  slot->id = id;
  slot->live = true;
  copyCall(slot->call, call);
}

void HeadlessAudio::stop(VoiceId id) {
  Voice* v = voice(id);
  if (!v) return;
  v->live = false;
  AudioCall& call = nextCall();
  copyCall(call, v->call);
  // Set after the copy, which brings over the Play or OneShot kind of the start.
  call.kind = AudioCall::Kind::Stop;
}

void HeadlessAudio::finished(VoiceId id) {
  // A natural end frees the slot but records no call, so a Stop in the log means the voice was
  // cut.
  if (Voice* v = voice(id)) v->live = false;
}

}  // namespace engine
