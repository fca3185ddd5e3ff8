#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/VoiceMixer.h"

using namespace engine;

namespace {

// One step of 16-bit output: what the device finally plays.
constexpr float kLsb = 1.0f / 32768.0f;

TEST(AudioPcm16, ClipKeepsFloatsToTheNearestStep) {
  // 2.7 and -0.7 steps round away from zero; truncating would be most of a step off.
  const float up = 2.7f * kPcm16Step, down = -0.7f * kPcm16Step;
  const std::vector<float> in = {0.0f, 1.0f, -1.0f, 0.5f, -0.123456f, up, down, 1e-6f, 3.0f, -7.0f,
                                 std::numeric_limits<float>::quiet_NaN()};
  // Out of range clamps to full scale; NaN, which a broken filter could hand over, is silence.
  const std::vector<float> expected = {0.0f, 1.0f, -1.0f, 0.5f, -0.123456f, up, down, 0.0f, 1.0f, -1.0f, 0.0f};
  auto clip = AudioClip::fromSamples("levels", in, 1, 16000);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data()->size(), in.size());
  std::vector<float> back(in.size());
  ASSERT_TRUE(clip->getData(back, 0));
  for (size_t i = 0; i < in.size(); ++i) {
    EXPECT_NEAR(back[i], expected[i], 0.5f * kPcm16Step) << "sample " << i;
    EXPECT_EQ(clip->sample(int64_t(i), 0), back[i]) << "sample " << i;
  }
  EXPECT_EQ(back[1], 1.0f) << "full scale comes back exactly";
  EXPECT_EQ(back[2], -1.0f);

  // What was read back is stored again unchanged: copying a recording out and into a new
  // clip (as the talk-back does) loses nothing more.
  auto copy = AudioClip::fromSamples("copy", back, 1, 16000);
  EXPECT_EQ(*copy->data(), *clip->data());
  ASSERT_TRUE(clip->setData(back, 0));
  EXPECT_EQ(*clip->data(), *copy->data());
}

struct MixCase {
  const char* name;
  double step;  // clip frames per output frame: 1 plays at the clip's rate
  float gain;
};

class AudioPcm16Mix : public ::testing::TestWithParam<MixCase> {};

// The mixer reading a synthesised clip's 16-bit block plays what it played from the floats
// the synthesiser made, to within one step of 16-bit output, resampled or not.
TEST_P(AudioPcm16Mix, MatchesTheFloatSamplesWithinOneStep) {
  std::string error;
  const auto recipe = SoundRecipe::parse(R"({
    "sampleRate": 22050, "wave": "saw", "frequency": 330, "frequencyEnd": 990, "duration": 0.12,
    "volume": 0.9, "layers": [ { "wave": "noise", "duration": 0.05, "volume": 0.4, "seed": 3 },
                               { "wave": "square", "frequency": 110, "duration": 0.1, "volume": 0.3 } ] })",
                                         "mix", error);
  ASSERT_TRUE(recipe) << error;
  const std::vector<float> floats = SoundSynth::renderSamples(*recipe);
  const auto clip = SoundSynth::render(*recipe);
  ASSERT_NE(clip, nullptr);
  const MixCase& c = GetParam();
  VoiceMixer mixer;
  mixer.apply({.kind = AudioCommand::Kind::Start, .slot = 5, .gain = c.gain, .step = c.step,
               .samples = clip->data()->data(), .frames = clip->samples(), .channels = 1});
  const int frames = int(double(floats.size()) / c.step);
  std::vector<float> out(size_t(frames) * 2);
  mixer.render(out.data(), frames);

  float worst = 0.0f;
  for (int i = 0; i < frames; ++i) {
    // The mix the float block gave: linear between neighbouring frames.
    const double position = i * c.step;
    const size_t at = size_t(position);
    const float t = float(position - double(at));
    const float a = floats[at], b = floats[std::min(at + 1, floats.size() - 1)];
    const float before = c.gain * (a + (b - a) * t);
    worst = std::max(worst, std::abs(out[size_t(2 * i)] - before));
    ASSERT_EQ(out[size_t(2 * i)], out[size_t(2 * i + 1)]);
  }
  EXPECT_LE(worst, kLsb) << "largest difference " << worst * 32768.0f << " steps";
  EXPECT_GT(worst, 0.0f) << "the comparison saw the 16-bit block, not the floats";
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioPcm16Mix,
                         ::testing::Values(MixCase{"AtItsRate", 1.0, 1.0f}, MixCase{"Quieter", 1.0, 0.37f},
                                           MixCase{"UpToTheDevice", 22050.0 / 48000.0, 0.8f},
                                           MixCase{"SpedUp", 1.5, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
