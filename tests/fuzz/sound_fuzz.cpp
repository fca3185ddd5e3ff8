// The sound recipe and WAV readers on any bytes (RIFF data is read as a WAV, anything else as a
// recipe): a sound, or a reason; a recipe that parses is also rendered.
#include <span>
#include <string>

#include "FuzzInput.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::text(data, size);
  std::string error;
  if (text.starts_with("RIFF")) {
    engine::WavFile::parse(std::span<const uint8_t>(data, size), error);
  } else if (auto recipe = engine::SoundRecipe::parse(text, "fuzz", error)) {
    engine::SoundSynth::render(*recipe);
  }
  return 0;
}
