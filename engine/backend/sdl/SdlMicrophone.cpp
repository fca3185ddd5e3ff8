/*
 * Captures mono float samples through SDL and hands them to the game without blocking. The
 * callback pushes into the ring on SDL's thread and read() pops from it, so the two share only the
 * ring and the atomic count of dropped samples. Opening closes the former device first, and audio
 * starts on the first devices() or open().
 */
#include "engine/backend/sdl/SdlMicrophone.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlMicrophone::SdlMicrophone() = default;

// SDL audio starts when the microphone is first asked about, not with the game: the start scene
// never listens.
bool SdlMicrophone::startAudio() const {
  // One try only: after a failure, later calls return false without asking SDL again.
  if (audioTried_) return audioStarted_;
  audioTried_ = true;
  audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioStarted_) Log::error(std::string("SdlMicrophone: SDL audio does not start: ") + SDL_GetError());
  return audioStarted_;
}

SdlMicrophone::~SdlMicrophone() {
  // The device must be closed before the audio subsystem it belongs to is quit.
  close();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlMicrophone::devices() const {
  std::vector<std::string> names;
  if (!startAudio()) return names;
  const int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  return names;
}

bool SdlMicrophone::open(const std::string& device, int frequency) {
  close();
  if (!startAudio()) return false;
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlMicrophone::callback;
  want.userdata = this;
  // No changes allowed: SDL converts to exactly the rate and format asked for.
  device_ = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
  if (device_ == 0) {
    Log::warning("SdlMicrophone: cannot open \"" + device + "\": " + SDL_GetError());
    return false;
  }
  // Samples left from an earlier device are thrown away. SDL opens devices paused, so nothing is
  // pushed until the unpause below.
  float drain = 0;
  while (ring_.pop(drain)) {
  }
  SDL_PauseAudioDevice(device_, 0);
  Log::info("SdlMicrophone: \"" + device + "\" open at " + std::to_string(frequency) + " Hz");
  return true;
}

void SdlMicrophone::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  if (const uint64_t lost = dropped_.exchange(0)) Log::info("SdlMicrophone: " + std::to_string(lost) + " samples came while the game was busy and were dropped");
}

// Never waits: it returns fewer samples than asked, or 0, when the ring runs out.
size_t SdlMicrophone::read(std::span<float> out, double) {
  size_t count = 0;
  while (count < out.size() && ring_.pop(out[count])) ++count;
  return count;
}

void SDLCALL SdlMicrophone::callback(void* self, Uint8* stream, int bytes) {
  auto* mic = static_cast<SdlMicrophone*>(self);
  const auto* samples = reinterpret_cast<const float*>(stream);
  const int count = bytes / int(sizeof(float));
  for (int i = 0; i < count; ++i)
    if (!mic->ring_.push(samples[i])) {
      // The rest of the block is given up, the refused sample included: refused at 1000 of 1024,
      // 24 are counted.
      mic->dropped_.fetch_add(uint64_t(count - i), std::memory_order_relaxed);
      return;
    }
}

}  // namespace engine
