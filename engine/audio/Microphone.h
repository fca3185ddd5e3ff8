#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneDevice.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;
class World;

// The world's microphone. start() records into a clip of a given length and rate; the sound
// arrives early in every frame and is written on from the write position. A buffer that does
// not loop stops filling at its end, and its write position stays there. Without a device
// the list of microphones is empty.
class Microphone : public System {
public:
  explicit Microphone(World& world);
  ~Microphone() override;

  // nullptr: no microphone at all. Ends a recording that runs.
  void setDevice(std::unique_ptr<MicrophoneDevice> device);
  MicrophoneDevice* device() const { return device_.get(); }

  std::vector<std::string> devices() const;
  void getDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const;
  // A mono clip of `lengthSeconds` x `frequency` samples that fills as sound arrives; nullptr
  // with a log line for an unknown device, an impossible size or a device that will not open.
  std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSeconds, int frequency);
  // Samples written into the buffer so far (wrapped when it loops); 0 when not recording.
  int getPosition(const std::string& device) const;
  bool isRecording(const std::string& device) const;
  void end(const std::string& device);

  void input() override;

private:
  bool names(const std::string& device) const;
  void write(size_t count);

  World& world_;
  std::unique_ptr<MicrophoneDevice> device_;
  std::string recording_;  // the device in use; empty: none
  std::shared_ptr<AudioClip> buffer_;
  std::vector<float> scratch_;
  bool loop_ = false;
  bool full_ = false;
  int64_t position_ = 0;
};

}  // namespace engine
