/*
 * Checks the decibel conversions and the mixer groups that rely on them. A group's gain is its own
 * volume as a linear factor, multiplied by the gains of its parents up to the master, and a mute
 * on that chain makes it 0. Named parameters sit on top, read and written with getFloat and
 * setFloat: some are tied to a group's volume in decibels, others merely hold a number. A group
 * has to exist before its volume can be exposed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// One row of the table: a level and the linear gain it should give, 10^(dB / 20) within the range,
// so -40 gives 0.01 and 20 gives 10.
struct DbCase {
  float decibels;
  float gain;
};

class DecibelTable : public ::testing::TestWithParam<DbCase> {};

TEST_P(DecibelTable, ConvertsBothWays) {
  const DbCase c = GetParam();
  EXPECT_NEAR(decibelsToGain(c.decibels), c.gain, 1e-4f);
  // Only rows inside the range can be converted back. -80 and -120 both become 0, and 35 becomes
  // 10 just as 20 does, so their original level is lost.
  if (c.gain > 0.0f && c.decibels > kMinDecibels && c.decibels <= kMaxDecibels) {
    EXPECT_NEAR(gainToDecibels(c.gain), c.decibels, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, DecibelTable,
                         ::testing::Values(DbCase{0.0f, 1.0f}, DbCase{-6.0206f, 0.5f}, DbCase{20.0f, 10.0f},
                                           DbCase{-40.0f, 0.01f}, DbCase{-3.9f, 0.63826f},
                                           // the floor is silence, and nothing goes past the ends
                                           DbCase{-80.0f, 0.0f}, DbCase{-120.0f, 0.0f}, DbCase{35.0f, 10.0f}));

TEST(AudioDecibels, SilenceAndNonsenseMapToTheFloor) {
  // The logarithm of 0 is minus infinity and a negative gain has none, so both answer with the
  // floor, a finite level.
  EXPECT_EQ(gainToDecibels(0.0f), kMinDecibels);
  EXPECT_EQ(gainToDecibels(-1.0f), kMinDecibels);
  EXPECT_EQ(decibelsToGain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(gainToDecibels(1000.0f), kMaxDecibels);
}

class AudioMixerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    // The log is shared by the whole process, so messages from an earlier test could otherwise
    // satisfy a Log::contains check.
    Log::clear();
  }
  AudioMixer mixer{"KarakterZvuk"};
};

TEST_F(AudioMixerTest, GroupGainIsTheProductOfItsChain) {
  AudioMixerGroup& voice = mixer.addGroup("Voice");
  AudioMixerGroup& talk = mixer.addGroup("Talk", "Voice");
  mixer.master().setVolumeDb(-6.0206f);
  voice.setVolumeDb(-6.0206f);
  talk.setVolumeDb(20.0f);
  // -6.0206 dB is a factor of 0.5, so Voice under the master gives 0.5 x 0.5 = 0.25. Talk
  // multiplies that by 10 for 2.5: a group's gain may exceed 1.
  EXPECT_NEAR(voice.gain(), 0.25f, 1e-4f);
  EXPECT_NEAR(talk.gain(), 2.5f, 1e-3f);
  EXPECT_EQ(talk.parent(), &voice);
  EXPECT_EQ(&mixer.addGroup("Voice"), &voice) << "a second add gives the existing group";
}

TEST_F(AudioMixerTest, MuteAnywhereUpTheChainSilencesTheGroup) {
  AudioMixerGroup& voice = mixer.addGroup("Voice");
  AudioMixerGroup& talk = mixer.addGroup("Talk", "Voice");
  voice.setMuted(true);
  EXPECT_EQ(talk.gain(), 0.0f);
  EXPECT_EQ(mixer.master().gain(), 1.0f) << "muting a child leaves its parent alone";
  // Voice is unmuted first, so the second silence must come from the master, two levels above
  // Talk.
  voice.setMuted(false);
  mixer.master().setMuted(true);
  EXPECT_EQ(talk.gain(), 0.0f);
}

TEST_F(AudioMixerTest, ExposedVolumesReadAndWriteTheGroupInDecibels) {
  AudioMixerGroup& voice = mixer.addGroup("Voice");
  AudioMixerGroup& sfx = mixer.addGroup("Effects");
  ASSERT_TRUE(mixer.exposeVolume("TukVolume", "Voice"));
  ASSERT_TRUE(mixer.exposeVolume("Zvuk", "Effects"));
  ASSERT_TRUE(mixer.exposeVolume("MasterVolume", "Master"));

  EXPECT_TRUE(mixer.setFloat("TukVolume", -80.0f));
  EXPECT_EQ(voice.gain(), 0.0f);
  EXPECT_EQ(sfx.gain(), 1.0f);
  EXPECT_TRUE(mixer.setFloat("MasterVolume", -3.9f));
  // Effects was never changed and stands at 0 dB, a factor of 1, so its gain is the master's
  // alone.
  EXPECT_NEAR(sfx.gain(), 0.63826f, 1e-4f);

  float value = 1.0f;
  EXPECT_TRUE(mixer.getFloat("TukVolume", value));
  EXPECT_EQ(value, -80.0f);
  mixer.setFloat("Zvuk", -200.0f);
  EXPECT_TRUE(mixer.getFloat("Zvuk", value));
  EXPECT_EQ(value, kMinDecibels) << "volumes are clamped to the mixer's range";
  EXPECT_TRUE(mixer.setFloat("TukVolume", 0.0f));
  EXPECT_NEAR(voice.gain(), decibelsToGain(-3.9f), 1e-6f) << "back to the master's level alone";
}

TEST_F(AudioMixerTest, ValueParametersStoreRawNumbers) {
  mixer.exposeValue("PitchShifter", 1.0f);
  mixer.exposeValue("FFTShifter", 2048.0f);
  float value = 0.0f;
  EXPECT_TRUE(mixer.getFloat("FFTShifter", value));
  // 2048 is far above the top of the decibel range and still comes back whole, since the volume
  // clamp does not apply to value parameters.
  EXPECT_EQ(value, 2048.0f);
  EXPECT_TRUE(mixer.setFloat("PitchShifter", 2.0f));
  EXPECT_TRUE(mixer.getFloat("PitchShifter", value));
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(mixer.master().volumeDb(), 0.0f) << "a value parameter is no volume";
  // A number that is not finite is refused, and the parameter keeps the 2 it held before.
  EXPECT_FALSE(mixer.setFloat("PitchShifter", std::numeric_limits<float>::infinity()));
  EXPECT_TRUE(mixer.getFloat("PitchShifter", value));
  EXPECT_EQ(value, 2.0f);
}

TEST_F(AudioMixerTest, UnknownNamesAnswerFalseAndLog) {
  float value = 7.0f;
  EXPECT_FALSE(mixer.setFloat("TukVolum", -80.0f));
  EXPECT_TRUE(Log::contains("TukVolum"));
  EXPECT_FALSE(mixer.getFloat("Nothing", value));
  // A failed read leaves the caller's variable as it was, so a default set beforehand survives.
  EXPECT_EQ(value, 7.0f);
  EXPECT_TRUE(Log::contains("Nothing"));
  EXPECT_FALSE(mixer.hasParameter("TukVolum"));
  EXPECT_FALSE(mixer.exposeVolume("Lost", "NoSuchGroup"));
  EXPECT_TRUE(Log::contains("NoSuchGroup"));
  // An unknown parent does not stop the group from being made; it is attached to the master
  // instead.
  EXPECT_EQ(mixer.addGroup("Orphan", "Missing").parent(), &mixer.master());
}

}  // namespace
