/*
 * Plays voices through SDL by splitting the work between two threads. Calls on the main thread
 * become numbered commands that travel through ring_, or queue in waiting_ while it is full;
 * renderAudio() applies them to mixer_, mixes a block and publishes how many it has consumed. The
 * main thread compares that count with the numbers kept in slots_ and retired_ to tell when a
 * sample block may be dropped. flush() has to be called regularly, because nothing else moves
 * waiting_ on into the ring.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kWantedRate = 48000;
constexpr Uint16 kBufferFrames = 1024;  // about 21 ms: short enough for taps, long enough not to starve
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(bool paused) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::error(std::string("SdlAudioDevice: SDL audio does not start: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioDevice::callback;
  // SDL keeps this raw pointer for the callback. The device lives on the heap, so the pointer
  // stays valid when the unique_ptr is handed to the caller.
  want.userdata = device.get();
  // SDL converts format and channels for us; the rate we take as offered and resample per voice.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->device_ == 0) {
    Log::error(std::string("SdlAudioDevice: no output device: ") + SDL_GetError());
    // The destructor returns early while device_ is 0, so the subsystem started above has to be
    // given back here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->frequency_ = have.freq;
  device->setPaused(paused);
  Log::info("SdlAudioDevice: " + std::string(SDL_GetCurrentAudioDriver()) + " output at " +
            std::to_string(have.freq) + " Hz");
  return device;
}

// The body runs before the members are destroyed, so the callback has ended by the time the ring,
// the mixer and the sample blocks go.
SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::setPaused(bool paused) {
  paused_ = paused;
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::mixPaused(float* out, int frames) {
  if (!paused_) {
    Log::error("SdlAudioDevice: mixPaused while the audio thread runs");
    return;
  }
  // Commands still in waiting_ have to reach the ring first, or this mix would miss them.
  flush();
  renderAudio(out, frames);
}

// ---------------------------------------------------------------- audio thread

void SDLCALL SdlAudioDevice::callback(void* self, Uint8* stream, int bytes) {
  // A frame is two floats, 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
  static_cast<SdlAudioDevice*>(self)->renderAudio(reinterpret_cast<float*>(stream),
                                                  bytes / int(2 * sizeof(float)));
}

void SdlAudioDevice::renderAudio(float* out, int frames) {
  AudioCommand command;
  while (ring_.pop(command)) {
    mixer_.apply(command);
    // Commands arrive in the order they were numbered, so this count equals the number of the last
    // one applied.
    ++consumedOnAudio_;
  }
  mixer_.render(out, frames);
  // Published after the mix, so a slot reported idle with its commands consumed is truly done.
  consumed_.store(consumedOnAudio_, std::memory_order_release);
  framesMixed_.fetch_add(uint64_t(frames), std::memory_order_acq_rel);
}

// ---------------------------------------------------------------- main thread

void SdlAudioDevice::send(AudioCommand command) {
  ++issued_;
  if (command.kind != AudioCommand::Kind::Effect) slots_[command.slot].lastCommand = issued_;
  // Once something waits, newer commands must queue behind it even if the ring has room again.
  // Overtaking would apply them out of order and break the match between issued_ and the consumed
  // count.
  if (waiting_.empty() && ring_.push(command)) return;
  waiting_.push_back(command);
}

void SdlAudioDevice::flush() {
  while (!waiting_.empty() && ring_.push(waiting_.front())) waiting_.pop_front();
  collectIdle();
}

// Both tests are needed: a voice whose Start is still queued is not busy in the mixer yet. With
// lastCommand 7 and 6 consumed, the slot is not idle, whatever the mixer says.
bool SdlAudioDevice::slotIdle(int slot, uint64_t consumed) const {
  return slots_[size_t(slot)].lastCommand <= consumed && !mixer_.busy(slot);
}

void SdlAudioDevice::collectIdle() {
  // Pairs with the release store in renderAudio(), so the mix that used those commands is over
  // when its count is seen here.
  const uint64_t consumed = consumed_.load(std::memory_order_acquire);
  for (int i = 0; i < VoiceMixer::kSlots; ++i) {
    Slot& s = slots_[size_t(i)];
    if (s.owner == 0 && s.data && slotIdle(i, consumed)) s.data.reset();
  }
  std::erase_if(retired_, [consumed](const Retired& r) { return r.afterCommand <= consumed; });
}

// A released slot still holds its data while the voice plays out, so having no owner is not enough
// to reuse it.
int SdlAudioDevice::freeSlot() const {
  for (int i = 0; i < VoiceMixer::kSlots; ++i)
    if (slots_[size_t(i)].owner == 0 && !slots_[size_t(i)].data) return i;
  return -1;
}

// A look along the slots rather than a map: starting a voice must not allocate.
SdlAudioDevice::Slot* SdlAudioDevice::slotOf(VoiceId id, int& index) {
  // 0 marks a slot without an owner, so looking it up would match a released one.
  if (id == 0) return nullptr;
  for (int i = 0; i < VoiceMixer::kSlots; ++i)
    if (slots_[size_t(i)].owner == id) {
      index = i;
      return &slots_[size_t(i)];
    }
  return nullptr;
}

void SdlAudioDevice::start(VoiceId id, const VoiceStart& start) {
  int slot = freeSlot();
  if (slot < 0) {
    collectIdle();
    slot = freeSlot();
  }
  if (slot < 0) {
    Log::warning("SdlAudioDevice: all " + std::to_string(VoiceMixer::kSlots) + " voices busy, '" +
                 start.clip.name() + "' is not heard");
    // The id gets no slot, so later calls for this voice find nothing and do nothing.
    return;
  }
  Slot& s = slots_[size_t(slot)];
  s.owner = id;
  s.data = start.clip.data();
  // The step is source frames per output frame: a 24000 Hz clip on a 48000 Hz device gives 0.5.
  // busOf() runs while this command is being built, so the Effect command of a new bus is queued
  // ahead of the Start.
  send(AudioCommand{.kind = AudioCommand::Kind::Start,
                    .slot = uint16_t(slot),
                    .loop = start.loop,
                    .gain = start.gain,
                    .position = start.position,
                    .step = double(start.clip.frequency()) / frequency_,
                    .samples = s.data->data(),
                    .frames = start.clip.samples(),
                    .channels = start.clip.channels(),
                    .bus = start.effect ? busOf(*start.effect) : uint8_t(0)});
}

void SdlAudioDevice::release(VoiceId id) {
  int index = 0;
  if (Slot* s = slotOf(id, index)) s->owner = 0;
}

bool SdlAudioDevice::sendTo(VoiceId id, AudioCommand command) {
  int index = 0;
  if (!slotOf(id, index)) return false;
  command.slot = uint16_t(index);
  send(command);
  return true;
}

void SdlAudioDevice::stop(VoiceId id) {
  // The command goes first, since sendTo() finds the slot by the owner that release() clears. The
  // data stays until collectIdle() sees the slot idle.
  if (sendTo(id, AudioCommand{.kind = AudioCommand::Kind::Stop})) release(id);
}

// The audio thread lets the voice play out; its slot is reused once it went quiet.
void SdlAudioDevice::finished(VoiceId id) { release(id); }

void SdlAudioDevice::setGain(VoiceId id, float gain) {
  sendTo(id, AudioCommand{.kind = AudioCommand::Kind::Gain, .gain = gain});
}

void SdlAudioDevice::setLoop(VoiceId id, bool loop) {
  sendTo(id, AudioCommand{.kind = AudioCommand::Kind::Loop, .loop = loop});
}

void SdlAudioDevice::seek(VoiceId id, double frame) {
  sendTo(id, AudioCommand{.kind = AudioCommand::Kind::Seek, .position = frame});
}

uint8_t SdlAudioDevice::busOf(const AudioMixerGroup& group) {
  for (size_t i = 0; i < buses_.size(); ++i) {
    EffectBus& bus = buses_[i];
    if (bus.group == &group) return uint8_t(i + 1);
    // Buses are taken from the front and never given back, so the first one without a group proves
    // that this group has none yet.
    if (bus.group) continue;
    bus.group = &group;
    bus.shifter = std::make_unique<PitchShifter>();
    // Its settings go before any voice reaches it, so none is heard unshifted.
    if (const AudioMixerGroup::PitchShift* shift = group.pitchShift()) {
      bus.pitch = shift->pitch;
      bus.fftSize = shift->fftSize;
    }
    send(AudioCommand{.kind = AudioCommand::Kind::Effect, .bus = uint8_t(i + 1), .shifter = bus.shifter.get(),
                      .pitch = bus.pitch, .fftSize = bus.fftSize});
    return uint8_t(i + 1);
  }
  Log::warning("SdlAudioDevice: every effect bus is taken, '" + group.name() + "' plays without its pitch shift");
  return 0;
}

void SdlAudioDevice::setPitchShift(const AudioMixerGroup& group, float pitch, float fftSize) {
  const uint8_t bus = busOf(group);
  if (bus == 0) return;
  EffectBus& b = buses_[size_t(bus - 1)];
  // A bus made by the call above has already sent the group's own settings; the same values again
  // need no second command.
  if (b.pitch == pitch && b.fftSize == fftSize) return;
  b.pitch = pitch;
  b.fftSize = fftSize;
  send(AudioCommand{.kind = AudioCommand::Kind::Effect, .bus = bus, .shifter = b.shifter.get(), .pitch = pitch,
                    .fftSize = fftSize});
}

void SdlAudioDevice::setData(VoiceId id, std::shared_ptr<const AudioClip::Samples> data) {
  int index = 0;
  Slot* s = slotOf(id, index);
  // The Data command carries only a pointer, while the frame count and channels were sent with
  // Start, so a block of another size is refused.
  if (!s || !data || data->size() != s->data->size()) return;
  sendTo(id, AudioCommand{.kind = AudioCommand::Kind::Data, .samples = data->data()});
  // The old block may still be read until the audio thread has taken this command.
  retired_.push_back(Retired{std::move(s->data), issued_});
  s->data = std::move(data);
}

}  // namespace engine
