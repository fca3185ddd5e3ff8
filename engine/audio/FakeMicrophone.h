#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneDevice.h"

namespace engine {

// A microphone that hears what it is given, at the pace of game time: tests feed it sound,
// and --mic=file: plays a WAV file into it each time it opens. Between sounds it hears
// silence; told to stay mute it delivers nothing at all, like a microphone whose permission
// was refused.
class FakeMicrophone : public MicrophoneDevice {
public:
  static constexpr const char* kName = "Fake microphone";

  explicit FakeMicrophone(MicrophoneRates rates = {8000, 48000});
  // A fake that plays the WAV file from its start whenever it opens; nullptr with `error`
  // set when the file cannot be read.
  static std::unique_ptr<FakeMicrophone> fromWav(const std::filesystem::path& file, std::string& error);

  // Queues mono sound at `frequency` Hz to be heard after what is queued already.
  void feed(const std::vector<float>& samples, int frequency);
  // Queues `seconds` of a sine: a stand-in for a voice in tests.
  void feedTone(float seconds, float amplitude, float hertz = 220.0f);
  void feedSilence(float seconds);
  // Forgets the queued sound not heard yet.
  void clear() {
    queue_.clear();
    playing_ = 0;
    at_ = 0.0;
  }
  // false: opens but never delivers a sample.
  void setDelivering(bool delivering) { delivering_ = delivering; }
  bool isOpen() const { return open_; }
  int openCount() const { return opens_; }
  int frequency() const { return frequency_; }

  std::vector<std::string> devices() const override { return {kName}; }
  MicrophoneRates rates(const std::string&) const override { return rates_; }
  bool open(const std::string& device, int frequency) override;
  size_t read(std::span<float> out, double seconds) override;
  void close() override { open_ = false; }

private:
  struct Sound {
    std::vector<float> samples;
    int frequency;
  };
  float next();

  MicrophoneRates rates_;
  std::vector<Sound> onOpen_;  // played again at every open
  std::vector<Sound> queue_;
  size_t playing_ = 0;   // index into queue_
  double at_ = 0.0;      // position within queue_[playing_], in its samples
  double owed_ = 0.0;    // samples due but not yet delivered, fractions included
  int frequency_ = 0;
  bool open_ = false;
  bool delivering_ = true;
  int opens_ = 0;
};

}  // namespace engine
