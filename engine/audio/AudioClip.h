#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class AudioLoadState { Unloaded, Loaded, Failed };

// A sound in memory: interleaved 16-bit PCM frames with a channel count and a sample rate,
// read and written as floats in [-1, 1]. Clips are shared (std::shared_ptr); dropping the last owner frees the samples, which is
// how game code "frees" a recording. An output that plays a clip shares its sample block,
// so writing into a clip being played swaps in a fresh block instead of changing the one
// the audio thread reads.
class AudioClip {
public:
  // The stored block (see Pcm16.h for the scale); outputs mix straight from it.
  using Samples = std::vector<int16_t>;

  // A silent clip of `frames` frames; nullptr and a log line for impossible sizes.
  static std::shared_ptr<AudioClip> create(std::string name, int64_t frames, int channels,
                                           int frequency);
  // A clip over the given interleaved samples (a whole number of frames), stored as 16-bit.
  static std::shared_ptr<AudioClip> fromSamples(std::string name, std::span<const float> interleaved,
                                                int channels, int frequency);
  // The same over samples already in 16-bit PCM.
  static std::shared_ptr<AudioClip> fromPcm(std::string name, Samples interleaved, int channels,
                                            int frequency);
  // Reads a WAV file now; nullptr and a log line when it is missing or broken.
  static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file);
  // A clip whose WAV data is read on loadAudioData(); its load state tells how that went.
  static std::shared_ptr<AudioClip> deferredWav(const std::filesystem::path& file);
  // A clip of `frames` frames whose samples are being made elsewhere (a sound synthesised on
  // another thread): it reads as any clip, and the first read of its samples calls `take`
  // once, which hands them over as 16-bit PCM (waiting for them if need be). Like every clip, read on the
  // game's thread only.
  static std::shared_ptr<AudioClip> pending(std::string name, int64_t frames, int channels, int frequency,
                                            std::function<Samples()> take);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames, i.e. samples per channel.
  int64_t samples() const { return frames_; }
  double length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }

  AudioLoadState loadState() const { return state_; }
  // Loads a deferred clip; true when the samples are there.
  bool loadAudioData();

  // Copies out.size() interleaved samples starting at frame `offset`; false (and a log
  // line) when that runs past the clip.
  bool getData(std::span<float> out, int64_t offset) const;
  // Writes interleaved samples starting at frame `offset`; false (and a log line) when
  // they would not fit.
  bool setData(std::span<const float> in, int64_t offset);

  // The sample block as it is now; changes (with dataVersion()) whenever setData runs
  // while an output still holds the previous block.
  const std::shared_ptr<const Samples>& data() const {
    settle();
    return data_;
  }
  uint64_t dataVersion() const { return version_; }
  // A microphone's buffer: written as sound arrives, analysed, never sent to an output.
  bool isCapture() const { return capture_; }
  void markCapture() { capture_ = true; }

  // One sample, or 0 outside the clip.
  float sample(int64_t frame, int channel) const;

private:
  AudioClip(std::string name, int channels, int frequency, Samples samples);
  bool rangeFits(int64_t offset, size_t count, const char* what) const;
  void adopt(int channels, int frequency, Samples samples);
  void settle() const;

  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  int64_t frames_ = 0;
  // Set for a pending clip until its samples are taken.
  mutable std::function<Samples()> pending_;
  mutable std::shared_ptr<const Samples> data_;
  uint64_t version_ = 0;
  AudioLoadState state_ = AudioLoadState::Loaded;
  bool capture_ = false;
  std::filesystem::path deferredFile_;
};

}  // namespace engine
