#pragma once
#include <array>
#include <atomic>
#include <cstdint>

namespace engine {

// One instruction from the main thread to the audio thread. Plain data: the sample block
// it points at stays alive on the main side until the audio thread is done with it.
struct AudioCommand {
  enum class Kind : uint8_t { Start, Stop, Gain, Loop, Seek, Data };
  Kind kind = Kind::Stop;
  uint16_t slot = 0;
  bool loop = false;
  float gain = 0.0f;
  double position = 0.0;  // frames into the clip
  double step = 1.0;      // clip frames per output frame
  const float* samples = nullptr;
  int64_t frames = 0;
  int channels = 1;
};

// The audio thread's side: a fixed set of voice slots mixed into interleaved stereo.
// Nothing here locks or allocates.
class VoiceMixer {
public:
  static constexpr int kSlots = 64;

  void apply(const AudioCommand& command);
  // Overwrites `out` (frames x 2 floats) with the mix of every playing slot.
  void render(float* out, int frames);
  // Read by the main thread: the slot still reads its sample block.
  bool busy(int slot) const { return busy_[size_t(slot)].load(std::memory_order_acquire); }

private:
  struct Voice {
    const float* samples = nullptr;
    int64_t frames = 0;
    int channels = 1;
    double position = 0.0;
    double step = 1.0;
    float gain = 0.0f;        // now
    float targetGain = 0.0f;  // reached by the end of the next buffer, so changes do not click
    bool loop = false;
    bool playing = false;
  };
  void mixVoice(Voice& voice, float* out, int frames);
  void end(int slot);

  std::array<Voice, kSlots> voices_{};
  std::array<std::atomic<bool>, kSlots> busy_{};
};

}  // namespace engine
