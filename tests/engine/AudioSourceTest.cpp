/*
 * Plays clips through AudioSource in a World and watches them on the headless output, which
 * records calls and live voices instead of making sound. Time moves only when a test ticks the
 * world, so positions and clip ends can be predicted from the steps. The tests cover the life of
 * the main clip and its one-shots, what ends them, the gain that reaches the output, and what
 * happens when the output is replaced or runs for long.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A one-second clip at 1 kHz keeps the sample arithmetic readable.
std::shared_ptr<AudioClip> secondClip(const std::string& name, float seconds = 1.0f) {
  // At 1000 samples a second, a sample position is also the time in milliseconds.
  return AudioClip::create(name, int64_t(seconds * 1000), 1, 1000);
}

// One speaker in a fresh world for each test. The source belongs to the world, so the pointer must
// not be used once the object is destroyed.
class AudioSourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    source = &world.createObject("Speaker").addComponent<AudioSource>();
    world.flushPending();
  }
  HeadlessAudio& recorder() { return *world.system<AudioEngine>().headless(); }
  // Ticks until the given time has passed. The small slack absorbs float rounding: a sum of steps
  // that lands just short of the target would otherwise cost one extra tick.
  void run(float seconds, float step = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) world.tick(step);
  }

  World world;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayEndsWhenTheClipWould) {
  source->setClip(secondClip("Chime"));
  source->setVolume(0.3f);
  source->play();
  // The call is recorded by play() itself, before any tick.
  ASSERT_EQ(recorder().calls().size(), 1u);
  const AudioCall call = recorder().calls()[0];
  EXPECT_EQ(call.kind, AudioCall::Kind::Play);
  EXPECT_EQ(call.source, "Speaker");
  EXPECT_EQ(call.clip, "Chime");
  EXPECT_FLOAT_EQ(call.volume, 0.3f);

  run(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(double(source->timeSamples()), 500.0, 1.0);
  // 0.9 s of the 1 s clip have passed and it still sounds; the next 0.1 s brings it to its end and
  // the position back to 0.
  run(0.4f);
  EXPECT_TRUE(source->isPlaying());
  run(0.1f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 0);
  EXPECT_EQ(recorder().liveVoices(), 0u);
  EXPECT_EQ(recorder().calls().size(), 1u) << "a natural end is no stop call";
}

// A sound must not be charged for time that passed before it started. The first frame's 0.25 s is
// not counted, so the position stays 0, and the second frame brings it to 250.
TEST_F(AudioSourceTest, PlayStartedInsideAFrameCountsFromTheNextFrame) {
  struct Starter : Component {
    AudioSource* source = nullptr;
    void onStart() override { source->play(); }
  };
  source->setClip(secondClip("Chime"));
  world.createObject("Starter").addComponent<Starter>().source = source;
  world.tick(0.25f);  // play() happens in this frame's start hooks
  EXPECT_EQ(source->timeSamples(), 0);
  world.tick(0.25f);
  EXPECT_NEAR(double(source->timeSamples()), 250.0, 1.0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
  source->setClip(secondClip("Music"));
  source->setLoop(true);
  source->play();
  run(2.5f);
  EXPECT_TRUE(source->isPlaying());
  // 2500 samples into a clip of 1000 is two full rounds and 500.
  EXPECT_NEAR(double(source->timeSamples()), 500.0, 1.0);
  source->setLoop(false);
  // From position 500, another 600 samples would reach 1100, past the end at 1000.
  run(0.6f);
  EXPECT_FALSE(source->isPlaying()) << "turning the loop off lets the clip end";
}

TEST_F(AudioSourceTest, OneShotsLayerOnTopAndEndOnTheirOwn) {
  // Two seconds long, so the main clip outlasts the 0.3 s one-shot and the two ends can be told
  // apart.
  source->setClip(secondClip("Music", 2.0f));
  source->play();
  source->playOneShot(secondClip("Pop", 0.3f), 0.5f);
  ASSERT_EQ(recorder().calls().size(), 2u);
  EXPECT_EQ(recorder().calls()[1].kind, AudioCall::Kind::OneShot);
  EXPECT_EQ(recorder().calls()[1].clip, "Pop");
  EXPECT_FLOAT_EQ(recorder().calls()[1].scale, 0.5f);
  EXPECT_EQ(recorder().liveVoices(), 2u);

  run(0.5f);
  EXPECT_EQ(recorder().liveVoices(), 1u) << "the one-shot ended after 0.3 s";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(double(source->timeSamples()), 500.0, 1.0) << "the one-shot did not move the main clip";
}

TEST_F(AudioSourceTest, AOneShotAloneMakesTheSourcePlay) {
  source->playOneShot(secondClip("Pop", 0.3f));
  EXPECT_TRUE(source->isPlaying());
  run(0.3f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheMainClipAndEveryOneShot) {
  source->setClip(secondClip("Music"));
  source->play();
  // Also one second long, so both voices are still live at 0.2 s and each has to get its own Stop
  // call.
  source->playOneShot(secondClip("Pop"));
  run(0.2f);
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 0);
  int stops = 0;
  for (const AudioCall& c : recorder().calls()) stops += c.kind == AudioCall::Kind::Stop;
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(recorder().liveVoices(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsAndHonoursASeekMadeWhileStopped) {
  source->setClip(secondClip("Music"));
  source->play();
  run(0.4f);
  source->play();
  EXPECT_EQ(source->timeSamples(), 0);
  source->stop();
  // The stop above put the position back to 0. A seek made now is kept as the starting point, and
  // 0.2 s later the position is 700 + 200 = 900.
  source->setTimeSamples(700);
  source->play();
  run(0.2f);
  EXPECT_NEAR(double(source->timeSamples()), 900.0, 1.0);
  // Beyond the 1000 samples of the clip, so the position is held at the last one, 999.
  source->setTimeSamples(5000);
  EXPECT_EQ(source->timeSamples(), 999) << "a seek stays inside the clip";
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
  source->setClip(secondClip("Music"));
  source->setLoop(true);
  source->play();
  source->gameObject().setActive(false);
  // No tick comes between: deactivating silences the source at once.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder().liveVoices(), 0u);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheEngine) {
  source->setClip(secondClip("Music"));
  source->play();
  world.destroy(source->gameObject());
  // The tick carries out the destruction. From here on the checks ask the engine, since the source
  // is gone.
  world.tick(0.1f);
  EXPECT_TRUE(world.system<AudioEngine>().sources().empty());
  EXPECT_EQ(recorder().liveVoices(), 0u);
}

TEST_F(AudioSourceTest, MissingOrBrokenClipsAreLoggedNotPlayed) {
  source->play();
  EXPECT_TRUE(Log::contains("play() without a clip"));
  source->playOneShot(nullptr);
  EXPECT_TRUE(Log::contains("playOneShot() without a clip"));
  // Making a deferred clip does not report the missing file. The load fails when play() needs the
  // samples, and no call reaches the output.
  source->setClip(AudioClip::deferredWav("/nonexistent/voice.wav"));
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clip()->loadState(), AudioLoadState::Failed);
  EXPECT_TRUE(recorder().calls().empty());
}

// Sees the gain the engine hands the output for each voice.
class GainProbe : public HeadlessAudio {
public:
  std::map<VoiceId, float> gains;
  // Passes the start on so the base class keeps its record of voices, and notes the starting gain,
  // which does not arrive through setGain().
  void start(VoiceId id, const VoiceStart& s) override {
    HeadlessAudio::start(id, s);
    gains[id] = s.gain;
  }
  void setGain(VoiceId id, float gain) override { gains[id] = gain; }
};

TEST_F(AudioSourceTest, OutputGainFollowsVolumeMuteAndTheMixerChain) {
  auto probe = std::make_unique<GainProbe>();
  // Keeps a way to the probe after the engine has taken ownership of it.
  GainProbe& gains = *probe;
  AudioEngine& audio = world.system<AudioEngine>();
  audio.setOutput(std::move(probe));
  AudioMixer& mixer = audio.mixer("KarakterZvuk");
  mixer.addGroup("Voice");
  mixer.exposeVolume("TukVolume", "Voice");
  // -6.0206 dB is a factor of 0.5, so a source volume of 0.8 comes out as 0.8 * 0.5 = 0.4.
  mixer.master().setVolumeDb(-6.0206f);
  source->setOutputGroup(mixer.group("Voice"));
  source->setClip(secondClip("Talk"));
  source->setVolume(0.8f);
  source->play();
  ASSERT_EQ(gains.gains.size(), 1u);
  const VoiceId id = gains.gains.begin()->first;
  EXPECT_NEAR(gains.gains[id], 0.4f, 1e-4f);

  // By formula -80 dB would be a factor of 0.0001, but the gain has to be exactly 0: the bottom of
  // the range means silence. The change reaches the output on the next tick.
  mixer.setFloat("TukVolume", -80.0f);
  world.tick(0.1f);
  EXPECT_EQ(gains.gains[id], 0.0f);
  // The group is back at full volume before the mute, so the zero that follows comes from the mute
  // alone.
  mixer.setFloat("TukVolume", 0.0f);
  source->setMute(true);
  world.tick(0.1f);
  EXPECT_EQ(gains.gains[id], 0.0f);
  source->setMute(false);
  world.tick(0.1f);
  EXPECT_NEAR(gains.gains[id], 0.4f, 1e-4f);
  EXPECT_TRUE(source->isPlaying()) << "mute silences, it does not stop";
}

TEST_F(AudioSourceTest, ANewOutputTakesOverWhatPlays) {
  source->setClip(secondClip("Music"));
  source->setLoop(true);
  source->play();
  auto fresh = std::make_unique<HeadlessAudio>();
  HeadlessAudio& next = *fresh;
  world.system<AudioEngine>().setOutput(std::move(fresh));
  // The fresh output was never asked to play anything; the voice is there because the engine
  // started it again on the new output.
  EXPECT_EQ(next.liveVoices(), 1u);
}

// A session without a sound device plays on the headless output for hours: it keeps the
// latest calls, oldest first, and every voice still sounding, however many came before.
TEST_F(AudioSourceTest, TheHeadlessOutputKeepsTheLatestCallsAndEveryLiveVoice) {
  source->setClip(secondClip("Music"));
  source->setLoop(true);
  source->play();
  auto& pops = world.createObject("Popper with a name longer than the short-string room").addComponent<AudioSource>();
  world.flushPending();
  const auto pop = secondClip("Pop", 0.05f);
  // Three times the limit and a bit more, so old calls are dropped many times over and the count
  // does not stop at a multiple of the limit.
  const size_t made = 3 * HeadlessAudio::kKeptCalls + 7;
  for (size_t i = 0; i < made; ++i) {
    pops.playOneShot(pop);
    // Each pop lasts 0.05 s and is over within its own 0.1 s tick, so pops never pile up.
    world.tick(0.1f);
  }
  const std::vector<AudioCall> calls = recorder().calls();
  ASSERT_EQ(calls.size(), HeadlessAudio::kKeptCalls);
  // The Play call of the music was the oldest and has been dropped, which leaves one-shots alone
  // in the list.
  for (const AudioCall& c : calls) {
    EXPECT_EQ(c.kind, AudioCall::Kind::OneShot);
    EXPECT_EQ(c.source, "Popper with a name longer than the short-string room");
  }
  EXPECT_EQ(recorder().liveVoices(), 1u) << "the music plays on; every pop has ended";
  // The stop must still know the clip's name although the call that started it is no longer kept.
  source->stop();
  EXPECT_EQ(recorder().calls().back().kind, AudioCall::Kind::Stop);
  EXPECT_EQ(recorder().calls().back().clip, "Music") << "the stop names what it stopped";
  recorder().clearCalls();
  EXPECT_TRUE(recorder().calls().empty());
}

}  // namespace
