#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AdsrEnvelope.h"

namespace engine {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One voice of a synthesised sound: a waveform whose pitch slides from `frequency` to
// `frequencyEnd` over the part, shaped by an envelope, starting `delay` seconds in.
struct SoundPart {
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;
  float frequencyEnd = 440.0f;
  float duration = 0.1f;
  float delay = 0.0f;
  float volume = 1.0f;
  AdsrEnvelope envelope;
  uint64_t seed = 1;  // noise only: the same seed gives the same hiss
};

// A sound effect described in JSON (assets/sound/*.json, format in docs/sound-format.md):
// one part at the top level plus optional "layers" mixed on top of it.
class SoundRecipe {
public:
  std::string name;
  int sampleRate = 44100;
  std::vector<SoundPart> parts;

  // Seconds until the last part ends.
  double length() const;

  // nullopt with `error` naming the offending field when the text is not a valid recipe.
  static std::optional<SoundRecipe> parse(std::string_view json, std::string_view name, std::string& error);
  // Reads a recipe file and synthesises it on the background thread (the clip waits for its
  // samples when first read); nullptr and a log line when the file cannot be read or parsed.
  static std::shared_ptr<AudioClip> loadClip(const std::filesystem::path& file);
};

}  // namespace engine
