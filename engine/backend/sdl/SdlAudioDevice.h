#pragma once
#include <SDL.h>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/PitchShifter.h"
#include "engine/audio/SpscRing.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

// The default sound device through SDL. Voices are mixed on SDL's audio thread; the main
// thread talks to it only through a lock-free command ring, and keeps every sample block
// alive until the audio thread has let go of it. All public calls are main-thread calls.
class SdlAudioDevice : public AudioOutput {
public:
  // Opens the default output (stereo float); nullptr and a log line when SDL audio cannot
  // start. The device starts running unless `paused`.
  static std::unique_ptr<SdlAudioDevice> open(bool paused = false);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int frequency() const { return frequency_; }
  void setPaused(bool paused);
  // Output frames the audio thread has mixed so far.
  uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_acquire); }
  // Does the audio callback's work on the calling thread: for tests, while paused only.
  void mixPaused(float* out, int frames);

  void start(VoiceId id, const VoiceStart& start) override;
  void stop(VoiceId id) override;
  void finished(VoiceId id) override;
  void setGain(VoiceId id, float gain) override;
  void setLoop(VoiceId id, bool loop) override;
  void seek(VoiceId id, double frame) override;
  void setData(VoiceId id, std::shared_ptr<const AudioClip::Samples> data) override;
  void setPitchShift(const AudioMixerGroup& group, float pitch, float fftSize) override;
  void flush() override;

private:
  struct Slot {
    VoiceId owner = 0;  // 0: released by the main thread
    std::shared_ptr<const AudioClip::Samples> data;
    uint64_t lastCommand = 0;  // sequence number of the last command naming the slot
  };
  // A mixer group with a pitch shift, and the shifter the audio thread runs for it.
  struct EffectBus {
    const AudioMixerGroup* group = nullptr;
    std::unique_ptr<PitchShifter> shifter;
    float pitch = 0.0f, fftSize = 0.0f;  // as last sent
  };
  struct Retired {
    std::shared_ptr<const AudioClip::Samples> data;
    uint64_t afterCommand;
  };

  SdlAudioDevice() = default;
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);
  void renderAudio(float* out, int frames);
  int freeSlot() const;
  bool slotIdle(int slot, uint64_t consumed) const;
  void send(AudioCommand command);
  // Sends to the slot playing `id`; false when the voice is not here.
  bool sendTo(VoiceId id, AudioCommand command);
  void release(VoiceId id);
  Slot* slotOf(VoiceId id, int& index);
  void collectIdle();
  // The bus of `group` (1..kBuses), made on first use; 0 when every bus is taken.
  uint8_t busOf(const AudioMixerGroup& group);

  SDL_AudioDeviceID device_ = 0;
  int frequency_ = 48000;
  bool paused_ = true;

  // Shared with the audio thread.
  SpscRing<AudioCommand, 1024> ring_;
  VoiceMixer mixer_;
  std::atomic<uint64_t> consumed_{0};
  std::atomic<uint64_t> framesMixed_{0};
  uint64_t consumedOnAudio_ = 0;  // audio thread only

  // Main thread only.
  std::array<Slot, VoiceMixer::kSlots> slots_{};
  std::deque<AudioCommand> waiting_;  // commands that found the ring full
  std::vector<Retired> retired_;
  std::array<EffectBus, VoiceMixer::kBuses> buses_{};
  uint64_t issued_ = 0;
};

}  // namespace engine
