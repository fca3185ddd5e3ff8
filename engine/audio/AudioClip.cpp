/*
 * Stores sound as one shared block of 16-bit samples and converts to and from floats at its edges.
 * The in-memory factories check the shape before they build a clip. A deferred clip starts empty
 * and gets its shape and block in loadAudioData(), while a pending one knows its frame count at
 * once and gets its block from settle(). Code that touches the samples must therefore call
 * settle() first; rangeFits() can run before it because it needs only the shape.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/audio/Pcm16.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;
// About 20 minutes of stereo at 48 kHz: far above any clip, low enough to refuse a typo.
constexpr int64_t kMaxSamples = int64_t(1) << 27;

bool validShape(const std::string& name, int64_t frames, int channels, int frequency) {
  // Channels are checked first, so the division cannot be by zero, and dividing the limit instead
  // of multiplying frames by channels avoids overflow. Stereo may have up to 67108864 frames.
  if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency ||
      frames < 0 || frames > kMaxSamples / channels) {
    Log::error("AudioClip '" + name + "': impossible shape (" + std::to_string(frames) + " frames, " +
               std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
    return false;
  }
  return true;
}

std::string stemOf(const std::filesystem::path& file) { return file.stem().string(); }

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, Samples samples)
    : name_(std::move(name)) {
  adopt(channels, frequency, std::move(samples));
}

// The frame count is derived from the block, so channels must be at least 1 here. Each adopted
// block raises the version, which is 1 after construction.
void AudioClip::adopt(int channels, int frequency, Samples samples) {
  channels_ = channels;
  frequency_ = frequency;
  frames_ = int64_t(samples.size()) / channels;
  data_ = std::make_shared<Samples>(std::move(samples));
  ++version_;
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int64_t frames, int channels,
                                             int frequency) {
  if (!validShape(name, frames, channels, frequency)) return nullptr;
  Samples silence(size_t(frames * channels), 0);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, std::move(silence)));
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::span<const float> interleaved,
                                                  int channels, int frequency) {
  return fromPcm(std::move(name), toPcm16(interleaved), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::fromPcm(std::string name, Samples interleaved, int channels,
                                              int frequency) {
  if (channels >= 1 && interleaved.size() % size_t(channels) != 0) {
    Log::error("AudioClip '" + name + "': " + std::to_string(interleaved.size()) +
               " samples are not a whole number of " + std::to_string(channels) + "-channel frames");
    return nullptr;
  }
  int64_t frames = channels >= 1 ? int64_t(interleaved.size()) / channels : 0;
  if (!validShape(name, frames, channels, frequency)) return nullptr;
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), channels, frequency, std::move(interleaved)));
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file) {
  auto clip = deferredWav(file);
  if (!clip->loadAudioData()) return nullptr;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::deferredWav(const std::filesystem::path& file) {
  // Mono at 44100 Hz with no samples is a placeholder: until the file is loaded the clip has 0
  // frames.
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(stemOf(file), 1, 44100, {}));
  clip->state_ = AudioLoadState::Unloaded;
  clip->deferredFile_ = file;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::pending(std::string name, int64_t frames, int channels, int frequency,
                                              std::function<Samples()> take) {
  if (!validShape(name, frames, channels, frequency)) return nullptr;
  auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, {}));
  // The constructor derived 0 frames from the empty block, so the promised count is set here;
  // settle() later holds the samples to it.
  clip->frames_ = frames;
  clip->pending_ = std::move(take);
  return clip;
}

void AudioClip::settle() const {
  if (!pending_) return;
  const size_t expected = size_t(frames_) * size_t(channels_);
  Samples samples;
  try {
    // pending_ is emptied before the call, so the function runs at most once even if it throws; a
    // throw leaves samples empty and ends in silence below.
    samples = std::exchange(pending_, nullptr)();
  } catch (const std::exception& e) {
    Log::error("AudioClip '" + name_ + "': its samples were never made (" + e.what() + ")");
  }
  if (samples.size() != expected) {
    if (!samples.empty())
      Log::error("AudioClip '" + name_ + "': " + std::to_string(samples.size()) + " samples made for " +
                 std::to_string(expected));
    samples.assign(expected, 0);  // silent, never short: readers trust the frame count
  }
  data_ = std::make_shared<Samples>(std::move(samples));
}

bool AudioClip::loadAudioData() {
  if (state_ != AudioLoadState::Unloaded) return state_ == AudioLoadState::Loaded;
  std::string error;
  std::optional<WavData> wav = WavFile::read(deferredFile_, error);
  // max() keeps a channel count of 0 from dividing; validShape() then refuses it with its own log
  // line, so only a read failure is logged below.
  if (!wav || !validShape(name_, int64_t(wav->samples.size()) / std::max(wav->channels, 1),
                          wav->channels, wav->frequency)) {
    if (!wav) Log::error("AudioClip: cannot load " + deferredFile_.string() + ": " + error);
    state_ = AudioLoadState::Failed;
    return false;
  }
  adopt(wav->channels, wav->frequency, toPcm16(wav->samples));
  state_ = AudioLoadState::Loaded;
  return true;
}

bool AudioClip::rangeFits(int64_t offset, size_t count, const char* what) const {
  const size_t available = offset < 0 || offset > frames_ ? 0 : size_t(frames_ - offset) * channels_;
  // An offset equal to the frame count is allowed for an empty span. In a stereo clip of 100
  // frames, offset 90 leaves 20 samples: 20 fit, 22 run past the end and 19 would split a frame.
  if (offset >= 0 && offset <= frames_ && count <= available && count % size_t(channels_) == 0) return true;
  Log::error("AudioClip '" + name_ + "': " + what + " of " + std::to_string(count) +
             " samples at frame " + std::to_string(offset) + " does not fit its " +
             std::to_string(frames_) + " frames of " + std::to_string(channels_) + " channels");
  return false;
}

bool AudioClip::getData(std::span<float> out, int64_t offset) const {
  if (!rangeFits(offset, out.size(), "read")) return false;
  settle();
  std::transform(data_->begin() + offset * channels_, data_->begin() + offset * channels_ + ptrdiff_t(out.size()),
                 out.begin(), [](int16_t s) { return fromPcm16(s); });
  return true;
}

bool AudioClip::setData(std::span<const float> in, int64_t offset) {
  if (!rangeFits(offset, in.size(), "write")) return false;
  settle();
  // A count above 1 means the block is shared outside the clip; an unshared block is written in
  // place and the version stays the same.
  if (data_.use_count() > 1) {
    // An output still reads the current block: write into a copy and swap it in.
    data_ = std::make_shared<Samples>(*data_);
    ++version_;
  }
  // The block was made non-const by adopt() or the copy above and no one else holds it.
  auto& samples = const_cast<Samples&>(*data_);
  std::transform(in.begin(), in.end(), samples.begin() + offset * channels_, [](float s) { return toPcm16(s); });
  return true;
}

float AudioClip::sample(int64_t frame, int channel) const {
  // Reads outside the clip return before settle(), so they do not force pending samples to be
  // made.
  if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
  settle();
  return fromPcm16((*data_)[size_t(frame * channels_ + channel)]);
}

}  // namespace engine
