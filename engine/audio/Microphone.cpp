/*
 * Records from one device at a time into a clip shared with the caller. start() opens the device
 * and sets up the buffer, input() drains the device each frame through scratch_, and write()
 * copies that into the clip at position_. A non-empty recording_ means the device is open, and the
 * other methods rely on that.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
constexpr int kMaxSeconds = 3600;
}  // namespace

Microphone::Microphone(World& world) : world_(world) {}

Microphone::~Microphone() {
  if (device_ && !recording_.empty()) device_->close();
}

void Microphone::setDevice(std::unique_ptr<MicrophoneDevice> device) {
  // The old device must be closed through end() before it is replaced.
  if (!recording_.empty()) end(recording_);
  device_ = std::move(device);
}

std::vector<std::string> Microphone::devices() const { return device_ ? device_->devices() : std::vector<std::string>{}; }

bool Microphone::names(const std::string& device) const {
  const std::vector<std::string> all = devices();
  return std::find(all.begin(), all.end(), device) != all.end();
}

void Microphone::getDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const {
  const MicrophoneRates rates = device_ && names(device) ? device_->rates(device) : MicrophoneRates{};
  minFrequency = rates.min;
  maxFrequency = rates.max;
}

std::shared_ptr<AudioClip> Microphone::start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
  if (!device_ || !names(device)) {
    Log::warning("Microphone: no device \"" + device + "\"");
    return nullptr;
  }
  if (lengthSeconds < 1 || lengthSeconds > kMaxSeconds || frequency < 1) {
    Log::error("Microphone: cannot record " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) + " Hz");
    return nullptr;
  }
  if (!recording_.empty()) end(recording_);
  // Widened before multiplying, as 3600 s at 1000000 Hz would overflow an int. The clip is made
  // before the device opens, so a failure here leaves no device open.
  auto clip = AudioClip::create("Microphone", int64_t(lengthSeconds) * frequency, 1, frequency);
  if (!clip || !device_->open(device, frequency)) return nullptr;
  clip->markCapture();
  recording_ = device;
  buffer_ = clip;
  // Room for a quarter second per read; more is read in several goes.
  scratch_.assign(size_t(std::max(frequency / 4, 256)), 0.0f);
  loop_ = loop;
  full_ = false;
  position_ = 0;
  return clip;
}

int Microphone::getPosition(const std::string& device) const {
  return !recording_.empty() && device == recording_ ? int(position_) : 0;
}

bool Microphone::isRecording(const std::string& device) const {
  return !recording_.empty() && device == recording_ && !full_;
}

void Microphone::end(const std::string& device) {
  // Naming a device that is not recording does nothing. The caller's clip outlives the reset of
  // buffer_ below.
  if (recording_.empty() || device != recording_) return;
  device_->close();
  recording_.clear();
  buffer_.reset();
  position_ = 0;
  full_ = false;
}

void Microphone::input() {
  if (recording_.empty()) return;
  double seconds = world_.time().deltaTime();
  for (;;) {
    const size_t count = device_->read(scratch_, seconds);
    seconds = 0;  // the time is told once; the rest is what already waits
    if (count == 0) return;
    write(count);
    // A read that does not fill scratch_ has emptied the device. A full one may have left more: 1
    // s at 48000 Hz arrives as four reads of 12000.
    if (count < scratch_.size()) return;
  }
}

void Microphone::write(size_t count) {
  const int64_t length = buffer_->samples();
  size_t done = 0;
  while (done < count && !full_) {
    // A block that crosses the end is split. With a length of 16000, position 15900 and 300 new
    // samples, 100 go to the end and, when looping, 200 to the start. Without looping those 200
    // are dropped, and the device stays open until end().
    const size_t room = size_t(length - position_);
    const size_t n = std::min(room, count - done);
    buffer_->setData(std::span<const float>(scratch_.data() + done, n), position_);
    done += n;
    position_ += int64_t(n);
    if (position_ < length) continue;
    if (loop_)
      position_ = 0;
    else
      full_ = true;  // a buffer that does not loop keeps its end; later sound is dropped
  }
}

}  // namespace engine
