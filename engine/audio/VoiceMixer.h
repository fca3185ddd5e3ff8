#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

class PitchShifter;

// One instruction from the main thread to the audio thread. Plain data: the sample block
// it points at stays alive on the main side until the audio thread is done with it.
struct AudioCommand {
  enum class Kind : uint8_t { Start, Stop, Gain, Loop, Seek, Data, Effect };
  Kind kind = Kind::Stop;
  uint16_t slot = 0;
  bool loop = false;
  float gain = 0.0f;
  double position = 0.0;  // frames into the clip
  double step = 1.0;      // clip frames per output frame
  const int16_t* samples = nullptr;  // 16-bit PCM, see Pcm16.h
  int64_t frames = 0;
  int channels = 1;
  uint8_t bus = 0;  // Start: 0 plays straight out, 1..kBuses through that bus's effect
  // Effect: the bus's shifter (made and owned by the main side) and its settings.
  PitchShifter* shifter = nullptr;
  float pitch = 1.0f;
  float fftSize = 2048.0f;
};

// The audio thread's side: a fixed set of voice slots mixed into interleaved stereo, some
// of them through an effect bus (a pitch shift) first. Nothing here locks or allocates.
class VoiceMixer {
public:
  static constexpr int kSlots = 64;
  static constexpr int kBuses = 4;
  // Longest stretch mixed in one go; longer requests are mixed in pieces.
  static constexpr int kBlock = 4096;

  VoiceMixer();

  void apply(const AudioCommand& command);
  // Overwrites `out` (frames x 2 floats) with the mix of every playing slot.
  void render(float* out, int frames);
  // Read by the main thread: the slot still reads its sample block.
  bool busy(int slot) const { return busy_[size_t(slot)].load(std::memory_order_acquire); }

private:
  struct Voice {
    const int16_t* samples = nullptr;
    int64_t frames = 0;
    int channels = 1;
    double position = 0.0;
    double step = 1.0;
    float gain = 0.0f;        // now
    float targetGain = 0.0f;  // reached by the end of the next buffer, so changes do not click
    bool loop = false;
    bool playing = false;
    uint8_t bus = 0;
  };
  struct Bus {
    PitchShifter* shifter = nullptr;
    std::vector<float> stereo;  // kBlock frames
    std::vector<float> mono;
    bool fed = false;    // a voice played into it this block
    int quietFor = 0;    // frames since a voice last did
  };
  void renderBlock(float* out, int frames);
  void mixBus(Bus& bus, float* out, int frames);
  void mixVoice(Voice& voice, float* out, int frames);
  void end(int slot);

  std::array<Voice, kSlots> voices_{};
  std::array<Bus, kBuses> buses_{};
  std::array<std::atomic<bool>, kSlots> busy_{};
};

}  // namespace engine
