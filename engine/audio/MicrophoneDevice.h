#pragma once
#include <span>
#include <string>
#include <vector>

namespace engine {

// The sampling rates a microphone can deliver.
struct MicrophoneRates {
  int min = 0;
  int max = 0;
};

// Where a microphone's sound comes from: SDL capture on the desktop, a scripted fake in tests
// and for --mic=file:. Main-thread calls only; captured sound waits inside until read.
class MicrophoneDevice {
public:
  virtual ~MicrophoneDevice() = default;
  virtual std::vector<std::string> devices() const = 0;
  virtual MicrophoneRates rates(const std::string& device) const = 0;
  // Starts delivering mono sound at `frequency` Hz; false (with a log line) when it cannot.
  virtual bool open(const std::string& device, int frequency) = 0;
  // Moves up to out.size() captured samples into `out` and answers how many. `seconds` of
  // game time passed since the last read: a fake delivers by it, real hardware by its clock.
  virtual size_t read(std::span<float> out, double seconds) = 0;
  virtual void close() = 0;
};

}  // namespace engine
