#pragma once
#include <SDL.h>

#include <atomic>

#include "engine/audio/MicrophoneDevice.h"
#include "engine/audio/SpscRing.h"

namespace engine {

// The desktop's microphones through SDL capture. SDL's capture thread pushes samples into a
// lock-free ring; read() drains it on the main thread. Sound the game does not read within
// about three seconds is dropped, never stored anywhere else.
class SdlMicrophone : public MicrophoneDevice {
public:
  SdlMicrophone();
  ~SdlMicrophone() override;
  SdlMicrophone(const SdlMicrophone&) = delete;
  SdlMicrophone& operator=(const SdlMicrophone&) = delete;

  std::vector<std::string> devices() const override;
  // SDL converts whatever the hardware runs at, so the usual speech and music rates all work.
  MicrophoneRates rates(const std::string&) const override { return {8000, 48000}; }
  bool open(const std::string& device, int frequency) override;
  size_t read(std::span<float> out, double seconds) override;
  void close() override;

private:
  static void SDLCALL callback(void* self, Uint8* stream, int bytes);

  bool startAudio() const;

  mutable bool audioTried_ = false;
  mutable bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  SpscRing<float, (1 << 17)> ring_;
  std::atomic<uint64_t> dropped_{0};
};

}  // namespace engine
