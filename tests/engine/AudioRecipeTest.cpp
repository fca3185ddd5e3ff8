/*
 * Checks the way from a JSON sound recipe to samples: parsing, the envelope, synthesis, and
 * loading as a clip. Most synthesis tests pick a wave whose samples can be worked out by hand,
 * such as a square wave that lays the envelope bare, and then look at single sample positions. The
 * sound files under the assets directory are loaded too and compared with a direct render of the
 * same text. Broken recipes must be refused with a message that names the trouble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Parses text that is expected to be good. A failure is reported with the parser's message and an
// empty recipe is returned, so the test goes on; an ASSERT cannot be used in a function that
// returns a value.
SoundRecipe parsed(const std::string& json) {
  std::string error;
  auto recipe = SoundRecipe::parse(json, "test", error);
  EXPECT_TRUE(recipe) << error;
  return recipe.value_or(SoundRecipe{});
}

// Largest absolute value on channel 0 in the half-open range from..to, cut off at the clip's end.
// An empty range gives 0.
float peakIn(const AudioClip& clip, int64_t from, int64_t to) {
  float peak = 0.0f;
  for (int64_t i = from; i < to && i < clip.samples(); ++i) peak = std::max(peak, std::abs(clip.sample(i, 0)));
  return peak;
}

struct EnvelopeCase {
  float t;
  float level;
};

class EnvelopeShape : public ::testing::TestWithParam<EnvelopeCase> {};

// The note lasts 1 s, and the release is its last 0.2 s, not an addition after it. At 0.15 s the
// decay is half way from 1 to 0.5, giving 0.75; at 0.9 s the release is half way from 0.5 to 0,
// giving 0.25. Times before the start and at the end give 0.
TEST_P(EnvelopeShape, FollowsAttackDecaySustainRelease) {
  const AdsrEnvelope env{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_NEAR(env.level(GetParam().t, 1.0f), GetParam().level, 1e-5f) << "at " << GetParam().t;
}

INSTANTIATE_TEST_SUITE_P(Audio, EnvelopeShape,
                         ::testing::Values(EnvelopeCase{0.0f, 0.0f}, EnvelopeCase{0.05f, 0.5f},
                                           EnvelopeCase{0.1f, 1.0f}, EnvelopeCase{0.15f, 0.75f},
                                           EnvelopeCase{0.5f, 0.5f}, EnvelopeCase{0.9f, 0.25f},
                                           EnvelopeCase{1.0f, 0.0f}, EnvelopeCase{-0.1f, 0.0f}));

TEST(AudioEnvelope, ReleaseStartsFromWhereAShortNoteGot) {
  // The release starts at 0.2 - 0.1 = 0.1 s, before the attack is over. Releasing from the full
  // level instead would give 0.5 here.
  const AdsrEnvelope env{0.2f, 0.0f, 1.0f, 0.1f};
  // Held for 0.1 s of a 0.2 s note: the attack reached 0.5, the release halves that.
  EXPECT_NEAR(env.level(0.15f, 0.2f), 0.25f, 1e-5f);
}

TEST(AudioRecipe, LengthCoversTheLongestLayer) {
  SoundRecipe recipe = parsed(R"({
    "sampleRate": 8000, "wave": "sine", "frequency": 440, "duration": 0.25,
    "layers": [ { "wave": "noise", "duration": 0.1, "delay": 0.3 } ] })");
  // The top-level sound is itself a part, and the layer is the second.
  ASSERT_EQ(recipe.parts.size(), 2u);
  // The later end wins: max(0.25, 0.3 + 0.1) = 0.4 s, which at 8000 Hz is the 3200 samples below.
  EXPECT_NEAR(recipe.length(), 0.4, 1e-6);
  auto clip = SoundSynth::render(recipe);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 3200);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->name(), "test");
  // The first part ends at 0.25 s, sample 2000, and the layer starts at 0.3 s, sample 2400. The
  // silence must be exact, so the zero is compared without tolerance.
  EXPECT_EQ(peakIn(*clip, 2000, 2400), 0.0f) << "the gap between the parts is silent";
  EXPECT_GT(peakIn(*clip, 2400, 3200), 0.1f) << "the delayed layer sounds";
}

TEST(AudioRecipe, EnvelopeShapesTheWave) {
  // At 10 kHz a sample index divided by 10000 is the time in seconds, and a 500 Hz period is 20
  // samples.
  SoundRecipe recipe = parsed(R"({
    "sampleRate": 10000, "wave": "square", "frequency": 500, "duration": 1.0, "volume": 0.8,
    "envelope": { "attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2 } })");
  const std::vector<float> s = SoundSynth::renderSamples(recipe);
  ASSERT_EQ(s.size(), 10000u);
  // A square wave shows the envelope directly: |sample| = volume x level.
  EXPECT_NEAR(std::abs(s[500]), 0.8f * 0.5f, 1e-3f);   // half way up the attack
  EXPECT_NEAR(std::abs(s[5000]), 0.8f * 0.5f, 1e-3f);  // sustain
  EXPECT_NEAR(std::abs(s[9000]), 0.8f * 0.25f, 1e-3f); // half way down the release
  // The last sample lies 0.0001 s before the end, where the level has fallen to 0.00025.
  EXPECT_LT(std::abs(s[9999]), 0.01f);
}

TEST(AudioRecipe, PitchSweepRaisesTheZeroCrossingRate) {
  SoundRecipe recipe = parsed(R"({
    "sampleRate": 40000, "wave": "sine", "frequency": 200, "frequencyEnd": 1000, "duration": 1.0 })");
  const std::vector<float> s = SoundSynth::renderSamples(recipe);
  // Counts sign changes between neighbouring samples. An exact zero counts as positive, so
  // touching zero from above adds nothing.
  auto crossings = [&](size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
  };
  // In the first and last tenth the pitch is about 240 Hz and 960 Hz: two crossings a period.
  EXPECT_NEAR(crossings(0, 4000), 2 * 24, 2);
  // The last tenth sweeps from 920 to 1000 Hz, 960 on average: 96 periods in 0.1 s and 192
  // crossings.
  EXPECT_NEAR(crossings(36000, 40000), 2 * 96, 2);
}

TEST(AudioRecipe, NoiseRepeatsWithItsSeed) {
  const char* text = R"({ "wave": "noise", "duration": 0.05, "seed": 9 })";
  // Compared sample for sample, with the text parsed afresh each time: the seed alone has to fix
  // the noise.
  EXPECT_EQ(SoundSynth::renderSamples(parsed(text)), SoundSynth::renderSamples(parsed(text)));
  EXPECT_NE(SoundSynth::renderSamples(parsed(text)),
            SoundSynth::renderSamples(parsed(R"({ "wave": "noise", "duration": 0.05, "seed": 10 })")));
}

TEST(AudioRecipe, TheShippedClickLoads) {
  Log::setEcho(false);
  auto clip = SoundRecipe::loadClip(PC_ASSETS_DIR "/sound/click.json");
  ASSERT_NE(clip, nullptr);
  // The clip takes its name from the file, without folder or extension.
  EXPECT_EQ(clip->name(), "click");
  EXPECT_GT(clip->samples(), 0);
  EXPECT_LT(clip->length(), 0.5);
  EXPECT_GT(peakIn(*clip, 0, clip->samples()), 0.05f);
}

// Synthesised on the background thread while the next ones are asked for, every sound the
// game ships arrives with the samples a synthesis on the spot makes.
TEST(AudioRecipe, EveryShippedSoundArrivesAsSynthesisedOnTheSpot) {
  Log::setEcho(false);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PC_ASSETS_DIR "/sound"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Guards against a wrong or empty folder, with which the loops below would pass without checking
  // a thing.
  ASSERT_GT(files.size(), 20u);
  std::vector<std::shared_ptr<AudioClip>> clips;
  // Asks for all clips before looking at one, so that later requests arrive while earlier sounds
  // may still be in the making.
  for (const auto& file : files) clips.push_back(SoundRecipe::loadClip(file));
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].string());
    ASSERT_NE(clips[i], nullptr);
    std::string error;
    const auto recipe = SoundRecipe::parse(support::readBytes(files[i]), files[i].stem().string(), error);
    ASSERT_TRUE(recipe) << error;
    const std::vector<float> onTheSpot = SoundSynth::renderSamples(*recipe);
    // Checked ahead of data() on purpose: the length has to be right even if the samples are not
    // there yet.
    EXPECT_EQ(clips[i]->samples(), int64_t(onTheSpot.size())) << "known before the samples come";
    // The clip holds 16-bit samples, so the direct render goes through the same conversion before
    // the exact comparison.
    EXPECT_EQ(*clips[i]->data(), toPcm16(onTheSpot));
    EXPECT_NEAR(clips[i]->sample(int64_t(onTheSpot.size() / 2), 0), onTheSpot[onTheSpot.size() / 2], kPcm16Step);
  }
}

// A recipe that must be refused, and a piece of text the error has to contain.
struct BadRecipe {
  const char* json;
  const char* complaint;
};

class BadRecipes : public ::testing::TestWithParam<BadRecipe> {};

// A refusal alone is not enough: a recipe turned down for some other reason fails on the second
// check.
TEST_P(BadRecipes, AreRefusedNamingTheField) {
  std::string error;
  EXPECT_FALSE(SoundRecipe::parse(GetParam().json, "bad", error));
  EXPECT_NE(error.find(GetParam().complaint), std::string::npos) << error;
}

// Fields inside nested objects are named by their path, as in layers[0].volume. The length limit
// applies to the whole sound: each part lasts 20 s, but the layer starts at 20 s and ends at 40 s,
// past the 30 s allowed.
INSTANTIATE_TEST_SUITE_P(
    Audio, BadRecipes,
    ::testing::Values(BadRecipe{"{ not json", "not valid JSON"}, BadRecipe{"[1, 2]", "JSON object"},
                      BadRecipe{R"({ "duration": 0.1 })", "wave is missing"},
                      BadRecipe{R"({ "wave": "organ" })", "wave \"organ\""},
                      BadRecipe{R"({ "wave": "sine", "duration": -1 })", "duration"},
                      BadRecipe{R"({ "wave": "sine", "frequency": "high" })", "frequency"},
                      BadRecipe{R"({ "wave": "sine", "envelope": { "sustain": 2 } })", "envelope.sustain"},
                      BadRecipe{R"({ "wave": "sine", "layers": {} })", "layers must be an array"},
                      BadRecipe{R"({ "wave": "sine", "layers": [ { "wave": "saw", "volume": 3 } ] })",
                                "layers[0].volume"},
                      BadRecipe{R"({ "wave": "sine", "duration": 20, "layers": [ { "wave": "saw",
                                "delay": 20, "duration": 20 } ] })",
                                "longer than 30 seconds"},
                      BadRecipe{R"({ "wave": "noise", "seed": -4 })", "seed"}));

TEST(AudioRecipe, MissingFileIsLogged) {
  Log::setEcho(false);
  // Drops earlier lines, so the match below can only come from this load.
  Log::clear();
  EXPECT_EQ(SoundRecipe::loadClip("/nonexistent/boop.json"), nullptr);
  EXPECT_TRUE(Log::contains("boop.json"));
}

}  // namespace
