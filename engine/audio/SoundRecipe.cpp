/*
 * Turns the JSON text of a sound recipe into a range-checked SoundRecipe, and a recipe file into a
 * clip whose samples are rendered in the background. build() reads the root object as the first
 * part and each entry of "layers" as one more; its helpers throw on a bad value, and parse() turns
 * that into an error string. loadClip() reads and parses on the calling thread, so a bad file is
 * logged and gives null at once, and only the rendering is posted.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/resources/RegularFile.h"

namespace engine {
namespace {

using nlohmann::json;

// Sound effects are short; the caps keep a typo from allocating minutes of audio.
constexpr float kMaxSeconds = 30.0f;
constexpr float kMaxFrequency = 20000.0f;

struct RecipeError {
  std::string message;
};

std::string shortNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(v));
  return text;
}

// `path` is put before the key in the message, as in "layers[0].envelope.attack must be...". A
// missing key gives the fallback, but a null one is an error.
float number(const json& obj, const std::string& path, const char* key, float fallback, float min, float max) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  // The type comes first: get<double>() on a string would throw the library's own exception, which
  // parse() does not catch.
  if (!it->is_number() || !(it->get<double>() >= min && it->get<double>() <= max))
    throw RecipeError{path + key + " must be a number from " + shortNumber(min) + " to " + shortNumber(max)};
  return it->get<float>();
}

Waveform waveform(const json& obj, const std::string& path) {
  auto it = obj.find("wave");
  if (it == obj.end() || !it->is_string()) throw RecipeError{path + "wave is missing"};
  const std::string& name = it->get_ref<const std::string&>();
  if (name == "sine") return Waveform::Sine;
  if (name == "square") return Waveform::Square;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "saw") return Waveform::Saw;
  if (name == "noise") return Waveform::Noise;
  throw RecipeError{path + "wave \"" + name + "\" is not sine, square, triangle, saw or noise"};
}

// The parser stores only whole numbers without a minus sign as unsigned, so -1 and 1.0 are both
// refused. Layers that name no seed share seed 1.
uint64_t seed(const json& obj, const std::string& path) {
  auto it = obj.find("seed");
  if (it == obj.end()) return 1;
  if (!it->is_number_unsigned()) throw RecipeError{path + "seed must be a whole number from 0 up"};
  return it->get<uint64_t>();
}

AdsrEnvelope envelope(const json& obj, const std::string& path) {
  AdsrEnvelope env;
  auto it = obj.find("envelope");
  if (it == obj.end()) return env;
  if (!it->is_object()) throw RecipeError{path + "envelope must be an object"};
  const std::string at = path + "envelope.";
  env.attack = number(*it, at, "attack", 0.0f, 0.0f, kMaxSeconds);
  env.decay = number(*it, at, "decay", 0.0f, 0.0f, kMaxSeconds);
  env.sustain = number(*it, at, "sustain", 1.0f, 0.0f, 1.0f);
  env.release = number(*it, at, "release", 0.0f, 0.0f, kMaxSeconds);
  return env;
}

SoundPart part(const json& obj, const std::string& path) {
  if (!obj.is_object()) throw RecipeError{path + " must be an object"};
  SoundPart p;
  p.wave = waveform(obj, path);
  // Noise may go down to 0; the other waves need at least 1.
  const float minFrequency = p.wave == Waveform::Noise ? 0.0f : 1.0f;
  p.frequency = number(obj, path, "frequency", p.frequency, minFrequency, kMaxFrequency);
  // Falls back to the frequency just read, so that line must stay above: 440 alone gives 440 to
  // 440.
  p.frequencyEnd = number(obj, path, "frequencyEnd", p.frequency, minFrequency, kMaxFrequency);
  p.duration = number(obj, path, "duration", p.duration, 0.001f, kMaxSeconds);
  p.delay = number(obj, path, "delay", 0.0f, 0.0f, kMaxSeconds);
  p.volume = number(obj, path, "volume", 1.0f, 0.0f, 1.0f);
  p.seed = seed(obj, path);
  p.envelope = envelope(obj, path);
  return p;
}

SoundRecipe build(const json& root, std::string_view name) {
  if (!root.is_object()) throw RecipeError{"the recipe must be a JSON object"};
  SoundRecipe recipe;
  recipe.name = std::string(name);
  // One rate for the whole recipe, cut to a whole number: 22050.7 becomes 22050.
  recipe.sampleRate = int(number(root, "", "sampleRate", 44100.0f, 8000.0f, 96000.0f));
  // The root needs a "wave" of its own even when it has layers.
  recipe.parts.push_back(part(root, ""));
  if (auto layers = root.find("layers"); layers != root.end()) {
    if (!layers->is_array()) throw RecipeError{"layers must be an array"};
    for (size_t i = 0; i < layers->size(); ++i)
      recipe.parts.push_back(part((*layers)[i], "layers[" + std::to_string(i) + "]."));
  }
  // Each number can pass its own cap and still end too late: delay 20 plus duration 15 is 35.
  if (recipe.length() > kMaxSeconds) throw RecipeError{"the sound is longer than 30 seconds"};
  return recipe;
}

}  // namespace

// Parts overlap, so the latest end counts, not the sum: 0 + 2 and 1.5 + 1 give 2.5. No parts give
// 0.
double SoundRecipe::length() const {
  double end = 0.0;
  for (const SoundPart& p : parts) end = std::max(end, double(p.delay) + p.duration);
  return end;
}

std::optional<SoundRecipe> SoundRecipe::parse(std::string_view text, std::string_view name, std::string& error) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return build(root, name);
  } catch (const RecipeError& e) {
    error = e.message;
    return std::nullopt;
  }
}

std::shared_ptr<AudioClip> SoundRecipe::loadClip(const std::filesystem::path& file) {
  // A recipe is a few hundred bytes of JSON.
  constexpr size_t kMaxRecipeBytes = 1u << 20;
  std::string error;
  const std::optional<std::string> text = RegularFile::read(file, kMaxRecipeBytes, error);
  if (!text) {
    Log::error("SoundRecipe: cannot read " + file.string() + ": " + error);
    return nullptr;
  }
  std::optional<SoundRecipe> recipe = parse(*text, file.stem().string(), error);
  if (!recipe) {
    Log::error("SoundRecipe: " + file.string() + ": " + error);
    return nullptr;
  }
  // Synthesised beside the game's thread: a scene that loads twenty sounds does not wait for
  // them, and the first to be played is there long before (or made on the spot if not begun).
  const std::string name = recipe->name;
  const int rate = recipe->sampleRate;
  // Counted before the recipe is moved into the job below; the clip gets its length before it has
  // samples.
  const auto frames = int64_t(SoundSynth::sampleCount(*recipe));
  auto samples = std::make_shared<BackgroundResult<AudioClip::Samples>>(BackgroundWork::shared().post(
      [made = std::move(*recipe)] { return toPcm16(SoundSynth::renderSamples(made)); }));
  return AudioClip::pending(name, frames, 1, rate, [samples] { return samples->get(); });
}

}  // namespace engine
