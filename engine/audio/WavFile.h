#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// PCM decoded from a WAV file: interleaved floats in [-1, 1].
struct WavData {
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;
};

// Reads and writes RIFF WAV: 16-bit integer or 32-bit float PCM, any channel count up to 8.
class WavFile {
public:
  enum class Encoding { Pcm16, Float32 };

  // nullopt with `error` set when the bytes are not a WAV we can play.
  static std::optional<WavData> parse(std::span<const uint8_t> bytes, std::string& error);
  static std::optional<WavData> read(const std::filesystem::path& file, std::string& error);
  static std::vector<uint8_t> encode(const AudioClip& clip, Encoding encoding);
  static bool write(const std::filesystem::path& file, const AudioClip& clip, Encoding encoding);
};

}  // namespace engine
