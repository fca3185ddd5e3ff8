#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class SoundRecipe;
struct SoundPart;

// Turns a recipe into mono PCM: each part rendered with its envelope and pitch slide,
// the parts summed and clipped to [-1, 1].
class SoundSynth {
public:
  static std::shared_ptr<AudioClip> render(const SoundRecipe& recipe);
  static std::vector<float> renderSamples(const SoundRecipe& recipe);
  // How many samples renderSamples makes for the recipe.
  static size_t sampleCount(const SoundRecipe& recipe);

private:
  static void addPart(const SoundPart& part, int sampleRate, std::vector<float>& out);
};

}  // namespace engine
